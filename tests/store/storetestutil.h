#pragma once

#include "database.h"

#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A fresh database file in a temporary folder, open, for each test.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("movies.mdb"));
        Database::createEmpty(path_);
        db_.open(path_);
    }

    // A small "haupt" with one column of each type, built with the program's own statements.
    void createHaupt() {
        for (const char* statement :
             {"CREATE TABLE haupt", "ALTER TABLE haupt ADD COLUMN nummer integer",
              "ALTER TABLE haupt ADD COLUMN titel varchar(80)",
              "ALTER TABLE haupt ADD COLUMN darsteller memo",
              "ALTER TABLE haupt ADD COLUMN fsk varchar(10)",
              "ALTER TABLE haupt ADD COLUMN cover_thumb image",
              "ALTER TABLE haupt ADD COLUMN preis double",
              "ALTER TABLE haupt ADD COLUMN eingabedatum date",
              "ALTER TABLE haupt ADD COLUMN visiblenr integer"}) {
            db_.execSQL(QString::fromUtf8(statement));
        }
    }

    QTemporaryDir dir_;
    QString path_;
    Database db_;
};
