# The preferences store of the engine layer keeps its file with SQLite.
target_link_libraries(halcyra_engine PUBLIC PkgConfig::SQLITE3)
