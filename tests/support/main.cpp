#include <gtest/gtest.h>

#include "support/enregistreur.h"

// Every test runs with message boxes recorded, never shown: a test that does not
// look at them still never blocks.
int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    cEnregistreurMessages enregistreurParDefaut;
    return RUN_ALL_TESTS();
}
