#pragma once
// An owned SQLite connection, without pulling the SQLite header into every includer.
#include <memory>

struct sqlite3;

namespace engine::sqlite {

struct DatabaseCloser {
    void operator()(sqlite3* db) const;
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

}  // namespace engine::sqlite
