#include "platform/host/shared_library.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

TEST(SharedLibraryTest, FindsFunctionsOfALoadedLibrary) {
    SharedLibrary library("libm.so.6");
    ASSERT_TRUE(library.IsLoaded()) << library.Problem();
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(library.Find(cosine, "cos"));
    EXPECT_DOUBLE_EQ(cosine(0), 1);
}

TEST(SharedLibraryTest, SaysWhatIsMissing) {
    SharedLibrary library("libm.so.6");
    void (*missing)() = reinterpret_cast<void (*)()>(1);
    EXPECT_FALSE(library.Find(missing, "torvane_no_such_function"));
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(library.Problem().find("torvane_no_such_function"), std::string::npos);

    SharedLibrary absent("libtorvane-absent.so.9");
    EXPECT_FALSE(absent.IsLoaded());
    EXPECT_NE(absent.Problem().find("libtorvane-absent.so.9"), std::string::npos);
    EXPECT_FALSE(absent.Find(missing, "cos"));
    EXPECT_EQ(missing, nullptr);
}

}  // namespace
}  // namespace torvane
