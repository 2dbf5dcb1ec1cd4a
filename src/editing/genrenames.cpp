#include "genrenames.h"

#include "table.h"

using namespace Qt::StringLiterals;

namespace {

const QString kNameColumn = u"genre_name"_s;
// The width of genre_name: a longer name is stored cut, and is looked up cut too.
constexpr int kNameWidth = 40;

const QStringList kRowsNamed{u"select *from genres where genre_name = ?"_s};

// Opens the table on the rows of one name.
void openRowsNamed(Table& genres, const QString& name) {
    genres.setParameters({name});
    genres.open();
}

}  // namespace

QStringList genreNames(Database& database) {
    Table genres(database, {u"select *from genres order by genre_name"_s});
    genres.open();
    QStringList names;
    for (; !genres.eof(); genres.next()) {
        names << genres.field(kNameColumn).asString();
    }
    return names;
}

GenreAddition addGenre(Database& database, const QString& name) {
    const QString stored = name.left(kNameWidth);
    Table genres(database, kRowsNamed);
    openRowsNamed(genres, stored);
    if (!genres.eof()) {
        return {false, stored};
    }
    genres.append();
    genres.field(kNameColumn).setString(stored);
    genres.post();
    return {true, stored};
}

void removeGenres(Database& database, const QStringList& names) {
    for (const QString& name : names) {
        Table genres(database, kRowsNamed);
        openRowsNamed(genres, name);
        if (!genres.eof()) {
            genres.deleteRecord();
        }
    }
}
