// Writes media into a collection until it is killed, printing each key after its post returned.
#include "database.h"
#include "table.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: crashwriter <datei> <erster schlüssel>\n");
        return 2;
    }
    Database database;
    database.open(QString::fromLocal8Bit(argv[1]));
    Table haupt(database, {QStringLiteral("select *from haupt")});
    haupt.open();
    const QByteArray picture(15000, 'j');
    for (int key = std::atoi(argv[2]);; ++key) {
        haupt.append();
        haupt.field(QStringLiteral("nummer")).setInteger(key);
        haupt.field(QStringLiteral("titel")).setString(QStringLiteral("Film %1 'ä%\"").arg(key));
        haupt.field(QStringLiteral("darsteller")).setString(QString(3000, u'd'));
        haupt.field(QStringLiteral("cover_thumb")).setBlob(picture);
        haupt.post();
        std::printf("%d\n", key);
        std::fflush(stdout);
    }
}
