#include "genrenames.h"

#include "collectiontables.h"
#include "table.h"

using namespace Qt::StringLiterals;

namespace {

const QString kNameColumn = u"genre_name"_s;
// The width of genre_name: a longer name is stored cut, and is looked up cut too.
constexpr int kNameWidth = 40;

// Opens the table on the rows of one name.
void openRowsNamed(Table& genres, const QString& name) {
    genres.setParameters({name});
    genres.open();
}

}  // namespace

QStringList genreNames(Table& genres) {
    const StatementHandover handover(genres, {u"select *from genres order by genre_name"_s});
    genres.open();
    QStringList names;
    for (; !genres.eof(); genres.next()) {
        names << genres.field(kNameColumn).asString();
    }
    return names;
}

GenreAddition addGenre(Table& genres, const QString& name) {
    const QString stored = name.left(kNameWidth);
    const StatementHandover handover(genres, {u"select *from genres where genre_name = ?"_s});
    openRowsNamed(genres, stored);
    if (!genres.eof()) {
        return {false, stored};
    }
    genres.append();
    genres.field(kNameColumn).setString(stored);
    genres.post();
    return {true, stored};
}

void removeGenres(Table& genres, const QStringList& names) {
    const StatementHandover handover(genres, {u"select *from genres where genre_name = ?"_s});
    for (const QString& name : names) {
        genres.close();
        openRowsNamed(genres, name);
        if (!genres.eof()) {
            genres.deleteRecord();
        }
    }
}
