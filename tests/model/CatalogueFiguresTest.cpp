// Checks the compiled card catalogue against its published figures.
#include <gtest/gtest.h>

#include "model/catalogue/CatalogueData.h"

TEST(CatalogueFiguresTest, TablesAreCompiledIn) {
    EXPECT_FALSE(GetBuiltInCatalogue().empty());
    ASSERT_EQ(GetTutorialCatalogue().size(), 3u);
}
