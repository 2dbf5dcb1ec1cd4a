#include "rowcells.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <variant>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A block is made of 16-bit units: the cell count and 1 for UTF-16 (else 0) as two 32-bit
// words, the end of each cell (a 32-bit word, in characters from the first character), then
// the characters: two to a unit in Latin-1, one in UTF-16. Words are copied in and out, so
// that no unit is read as another type.
constexpr std::size_t kWordUnits = sizeof(quint32) / sizeof(char16_t);
constexpr std::size_t kCountAt = 0;
constexpr std::size_t kWideAt = kWordUnits;
constexpr std::size_t kEndsAt = 2 * kWordUnits;

quint32 wordAt(const char16_t* block, std::size_t unit) {
    quint32 word = 0;
    std::memcpy(&word, block + unit, sizeof(word));
    return word;
}

void setWordAt(char16_t* block, std::size_t unit, quint32 word) {
    std::memcpy(block + unit, &word, sizeof(word));
}

// The block of a row of no cells is no block at all.
quint32 cellCount(const char16_t* block) {
    return block == nullptr ? 0 : wordAt(block, kCountAt);
}

bool isWideBlock(const char16_t* block) {
    return block != nullptr && wordAt(block, kWideAt) != 0;
}

quint32 cellEnd(const char16_t* block, std::size_t cell) {
    return wordAt(block, kEndsAt + cell * kWordUnits);
}

std::size_t charactersAt(std::size_t cells) {
    return kEndsAt + cells * kWordUnits;
}

std::size_t unitsFor(std::size_t cells, std::size_t characters, bool wide) {
    return charactersAt(cells) + (wide ? characters : (characters + 1) / 2);
}

// A cell's text on its way into a new block.
using CellText = std::variant<QLatin1StringView, QStringView>;

// Every character of the list passes the next two on its way in: where the processor can, they
// take eight or sixteen at a step.

bool fitsLatin1(QStringView text) {
    const char16_t* from = text.utf16();
    const char16_t* const end = from + text.size();
#if defined(__SSE2__)
    __m128i used = _mm_setzero_si128();
    for (; end - from >= 8; from += 8) {
        used = _mm_or_si128(
            used, _mm_loadu_si128(static_cast<const __m128i*>(static_cast<const void*>(from))));
    }
    const __m128i highBytes = _mm_srli_epi16(used, 8);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(highBytes, _mm_setzero_si128())) != 0xffff) {
        return false;
    }
#endif
    char16_t rest = 0;
    for (; from < end; ++from) {
        rest |= *from;
    }
    return rest <= 0xff;
}

// Writes a text whose characters all fit Latin-1 as Latin-1.
void narrow(QStringView text, char* to) {
    const char16_t* from = text.utf16();
    const char16_t* const end = from + text.size();
#if defined(__SSE2__)
    for (; end - from >= 16; from += 16, to += 16) {
        const __m128i first =
            _mm_loadu_si128(static_cast<const __m128i*>(static_cast<const void*>(from)));
        const __m128i second =
            _mm_loadu_si128(static_cast<const __m128i*>(static_cast<const void*>(from + 8)));
        _mm_storeu_si128(static_cast<__m128i*>(static_cast<void*>(to)),
                         _mm_packus_epi16(first, second));
    }
#endif
    for (; from < end; ++from, ++to) {
        *to = static_cast<char>(*from);
    }
}

bool needsWide(const CellText& text) {
    const auto* wide = std::get_if<QStringView>(&text);
    return wide != nullptr && !fitsLatin1(*wide);
}

qsizetype sizeOf(const CellText& text) {
    return std::visit([](auto view) { return view.size(); }, text);
}

void copyNarrow(const CellText& text, char* to) {
    if (const auto* narrow = std::get_if<QLatin1StringView>(&text)) {
        std::memcpy(to, narrow->data(), static_cast<std::size_t>(narrow->size()));
        return;
    }
    narrow(std::get<QStringView>(text), to);
}

void copyWide(const CellText& text, char16_t* to) {
    if (const auto* wide = std::get_if<QStringView>(&text)) {
        std::memcpy(to, wide->utf16(), static_cast<std::size_t>(wide->size()) * sizeof(char16_t));
        return;
    }
    const QLatin1StringView narrow = std::get<QLatin1StringView>(text);
    std::transform(narrow.begin(), narrow.end(), to,
                   [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
}

// One block holding `texts`, in Latin-1 when every character fits; none for no texts.
std::unique_ptr<char16_t[]> packed(std::span<const CellText> texts) {
    if (texts.empty()) {
        return nullptr;
    }
    std::size_t characters = 0;
    bool wide = false;
    for (const CellText& text : texts) {
        characters += static_cast<std::size_t>(sizeOf(text));
        wide = wide || needsWide(text);
    }
    auto block =
        std::make_unique_for_overwrite<char16_t[]>(unitsFor(texts.size(), characters, wide));
    setWordAt(block.get(), kCountAt, static_cast<quint32>(texts.size()));
    setWordAt(block.get(), kWideAt, wide ? 1 : 0);
    char16_t* to = block.get() + charactersAt(texts.size());
    if (!wide && characters % 2 != 0) {
        // The spare byte of the last unit, so that equal texts make equal blocks.
        to[characters / 2] = 0;
    }
    quint32 end = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (wide) {
            copyWide(texts[i], to + end);
        } else {
            copyNarrow(texts[i], reinterpret_cast<char*>(to) + end);
        }
        end += static_cast<quint32>(sizeOf(texts[i]));
        setWordAt(block.get(), kEndsAt + i * kWordUnits, end);
    }
    return block;
}

// The shown fields of a row fit without an allocation.
using CellTexts = QVarLengthArray<CellText, 32>;

}  // namespace

RowCells::RowCells(std::initializer_list<QString> texts)
    : RowCells(std::span<const QString>(texts.begin(), texts.size())) {}

RowCells::RowCells(std::span<const QString> texts) {
    CellTexts views;
    for (const QString& text : texts) {
        views.append(QStringView(text));
    }
    block_ = packed(views);
}

RowCells::RowCells(const RowCells& other) {
    *this = other;
}

RowCells& RowCells::operator=(const RowCells& other) {
    if (this != &other) {
        if (other.block_ == nullptr) {
            block_.reset();
        } else {
            block_ = std::make_unique_for_overwrite<char16_t[]>(other.blockUnits());
            std::copy_n(other.block_.get(), other.blockUnits(), block_.get());
        }
    }
    return *this;
}

qsizetype RowCells::size() const {
    return cellCount(block_.get());
}

bool RowCells::isWide() const {
    return isWideBlock(block_.get());
}

std::size_t RowCells::blockUnits() const {
    const quint32 cells = cellCount(block_.get());
    return cells == 0 ? 0 : unitsFor(cells, cellEnd(block_.get(), cells - 1), isWide());
}

QLatin1StringView RowCells::narrowAt(qsizetype cell) const {
    const auto at = static_cast<std::size_t>(cell);
    const quint32 begin = cell == 0 ? 0 : cellEnd(block_.get(), at - 1);
    return {
        reinterpret_cast<const char*>(block_.get() + charactersAt(cellCount(block_.get()))) + begin,
        static_cast<qsizetype>(cellEnd(block_.get(), at) - begin)};
}

QStringView RowCells::wideAt(qsizetype cell) const {
    const auto at = static_cast<std::size_t>(cell);
    const quint32 begin = cell == 0 ? 0 : cellEnd(block_.get(), at - 1);
    return {block_.get() + charactersAt(cellCount(block_.get())) + begin,
            static_cast<qsizetype>(cellEnd(block_.get(), at) - begin)};
}

QString RowCells::value(qsizetype cell) const {
    if (cell < 0 || cell >= size()) {
        return {};
    }
    return visit(cell, [](auto text) { return text.toString(); });
}

QStringList RowCells::toList() const {
    QStringList list;
    list.reserve(size());
    for (qsizetype cell = 0; cell < size(); ++cell) {
        list.append(value(cell));
    }
    return list;
}

void RowCells::set(qsizetype cell, QStringView text) {
    CellTexts views;
    for (qsizetype i = 0; i < size(); ++i) {
        if (i == cell) {
            views.append(text);
        } else {
            views.append(visit(i, [](auto view) { return CellText(view); }));
        }
    }
    block_ = packed(views);
}

bool operator==(const RowCells& left, const RowCells& right) {
    const std::size_t units = left.blockUnits();
    return units == right.blockUnits() &&
           std::equal(left.block_.get(), left.block_.get() + units, right.block_.get());
}
