zelluvo_add_test(schema_tests
    SOURCES schema_tests.cpp databasecommands_tests.cpp collectionfixtures.cpp collectionfixtures.h
    LIBS zelluvo_store)
