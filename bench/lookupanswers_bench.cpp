// Reading the lookup services' answers: parse_dvdlist of a 10 MB search answer against a 1 MB
// one, and get_tag of every detail value from an answer with 10,000 tags against one with 1,000,
// in one run, printed as ratios (linear reading gives about 10). Before that, the memory one
// parse of the 10 MB answer needs on top of the answer, from the process's peak.
#include "filmdetails.h"
#include "lookupanswers.h"
#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <vector>

namespace {

constexpr qsizetype kMegabyte = 1024 * 1024;

// Records as the services send them: one per line block, a title with the odd reference, the
// shop link with its partner tag.
QByteArray searchAnswer(qsizetype size) {
    QByteArray answer;
    answer.reserve(size + 512);
    for (int n = 1; answer.size() < size; ++n) {
        const QByteArray number = QByteArray::number(n);
        answer += "<DVD" + number + ">\n<Titel>Die Reise zum Mittelpunkt der Erde &amp; zur" +
                  " K&#252;ste, Teil " + number + "</Titel>\n<dvdid>" + QByteArray::number(n * 7) +
                  "</dvdid>\n<Herstellungsjahr>" + QByteArray::number(1950 + n % 70) +
                  "</Herstellungsjahr>\n<Amazonlink>http://www.amazon.de/exec/obidos/ASIN/B000" +
                  number + "/brimwell-21</Amazonlink>\n</DVD" + number + ">\n";
    }
    return answer;
}

// The film's twenty tags at the end, after `tags` - 20 others, so that every get_tag reads
// through the whole answer.
QByteArray detailAnswer(int tags) {
    QByteArray answer;
    for (int n = 0; n < tags - 20; ++n) {
        const QByteArray name = "Zusatz" + QByteArray::number(n);
        answer += "<" + name + ">Wert &amp; Angabe " + QByteArray::number(n) + "</" + name + ">\n";
    }
    for (const char* name :
         {"Originaltitel", "Genre",          "Filmtitel",    "Filminhalt",  "Herstellungsjahr",
          "FSK",           "Laufzeit",       "Regionalcode", "Extras",      "EAN",
          "Darsteller",    "Darsteller_EXT", "Regie",        "Musik",       "Buch",
          "Produzent",     "Effekte",        "Kost\xFCme",   "Amazonpreis", "CDAnzahl"}) {
        answer += QByteArray("<") + name + ">Wert</" + name + ">\n";
    }
    return answer;
}

void parseSearchAnswer(benchmark::State& state, const QByteArray& answer) {
    for (auto _ : state) {
        std::vector<HitRow> hits;
        benchmark::DoNotOptimize(parse_dvdlist(answer, hits));
    }
    state.SetBytesProcessed(state.iterations() * answer.size());
}

void readDetails(benchmark::State& state, const QByteArray& answer) {
    for (auto _ : state) {
        const FilmDetails details = FilmDetails::read(DetailAnswer(answer));
        benchmark::DoNotOptimize(details.cdAnzahl.constData());
    }
}

void BM_ParseDvdlist1MB(benchmark::State& state) {
    static const QByteArray answer = searchAnswer(kMegabyte);
    parseSearchAnswer(state, answer);
}

void BM_ParseDvdlist10MB(benchmark::State& state) {
    static const QByteArray answer = searchAnswer(10 * kMegabyte);
    parseSearchAnswer(state, answer);
}

void BM_GetTag1000Tags(benchmark::State& state) {
    static const QByteArray answer = detailAnswer(1000);
    readDetails(state, answer);
}

void BM_GetTag10000Tags(benchmark::State& state) {
    static const QByteArray answer = detailAnswer(10000);
    readDetails(state, answer);
}

BENCHMARK(BM_ParseDvdlist1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseDvdlist10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetTag1000Tags)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetTag10000Tags)->Unit(benchmark::kMicrosecond);

// A value of /proc/self/status in kilobytes, such as "VmRSS" or "VmHWM".
long statusKilobytes(const QByteArray& name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(QByteArray(name + ":"))) {
            return line.mid(name.size() + 1).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

// Resets the peak to the memory in use now, so that the next peak is that of the parse.
bool resetPeak() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

void reportParseMemory() {
    const QByteArray answer = searchAnswer(10 * kMegabyte);
    if (!resetPeak()) {
        std::printf("Spitzenspeicher: /proc/self/clear_refs nicht beschreibbar\n");
        return;
    }
    const long before = statusKilobytes("VmRSS");
    std::vector<HitRow> hits;
    const int read = parse_dvdlist(answer, hits);
    const long peak = statusKilobytes("VmHWM");
    const double answerKilobytes = static_cast<double>(answer.size()) / 1024.0;
    const double growth = static_cast<double>(peak - before) / answerKilobytes;
    std::printf(
        "Spitzenspeicher beim Lesen von %d Treffern aus %.1f MB: %.2f-fach der Antwort "
        "dazu, mit der Antwort %.2f-fach (Ziel: unter 4)\n",
        read, answerKilobytes / 1024.0, growth, growth + 1.0);
}

}  // namespace

int main(int argc, char** argv) {
    reportParseMemory();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("Verhältnis parse_dvdlist 10 MB / 1 MB: %.2f (Ziel: höchstens 12)\n",
                reporter.ratio("BM_ParseDvdlist10MB", "BM_ParseDvdlist1MB"));
    std::printf("Verhältnis get_tag 10.000 / 1.000 Tags: %.2f (Ziel: höchstens 12)\n",
                reporter.ratio("BM_GetTag10000Tags", "BM_GetTag1000Tags"));
    return 0;
}
