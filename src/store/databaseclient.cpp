/*
 * Keeps the database's client list current: each client adds itself on construction and removes
 * itself on destruction, so the database can reach every live client before its connection closes.
 */
#include "databaseclient.h"

#include "dberror.h"

DatabaseClient::DatabaseClient(Database& database) : database_(&database) {
    database_->clients_.push_back(this);
}

DatabaseClient::~DatabaseClient() {
    // A null pointer leaves no database whose list still needs this client removed.
    if (database_ != nullptr) {
        std::erase(database_->clients_, this);
    }
}

Database& DatabaseClient::database() const {
    if (database_ == nullptr) {
        throw DbError(QStringLiteral("Die Datenbank ist nicht geöffnet."));
    }
    return *database_;
}

Database::Connection& DatabaseClient::connection() const {
    return database().connection();
}
