zelluvo_add_test(schema_tests
    SOURCES schema_tests.cpp
    LIBS zelluvo_store zelluvo_collectionfixtures)
