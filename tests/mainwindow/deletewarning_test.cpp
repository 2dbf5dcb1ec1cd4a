/*
 * Checks that deleteWarningText uses the singular for one medium and the plural for three.
 */
#include "deletewarning.h"

#include <gtest/gtest.h>

namespace {

TEST(DeleteWarningText, SingularAndPlural) {
    EXPECT_EQ(deleteWarningText(1),
              QStringLiteral("Der markierte Film wird unwiderruflich gelöscht."));
    EXPECT_EQ(deleteWarningText(3),
              QStringLiteral("Die markierten Filme werden unwiderruflich gelöscht."));
}

}  // namespace
