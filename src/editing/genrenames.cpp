#include "genrenames.h"

#include "collectiontables.h"
#include "table.h"

QStringList genreNames(Table& genres) {
    const StatementHandover handover(genres,
                                     {QStringLiteral("select *from genres order by genre_name")});
    genres.open();
    QStringList names;
    for (; !genres.eof(); genres.next()) {
        names << genres.field(QStringLiteral("genre_name")).asString();
    }
    return names;
}
