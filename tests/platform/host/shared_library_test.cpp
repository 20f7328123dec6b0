/*
 * Loads the C maths library and looks up functions in it by name, then does the same with a
 * library and a function that do not exist. The last test covers LoadOnce, which is given only a
 * type: that type names its library and finds its own functions.
 */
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
    // Starts as something other than null, so the check below shows that a failed Find clears the
    // pointer.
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

struct Maths {
    static constexpr const char* kLibrary = "libm.so.6";
    static constexpr const char* kUnusable = "No maths";
    double (*cosine)(double) = nullptr;
    bool FindIn(SharedLibrary& library) { return library.Find(cosine, "cos"); }
};

struct HalfMissing {
    static constexpr const char* kLibrary = "libm.so.6";
    static constexpr const char* kUnusable = "No odd maths";
    double (*cosine)(double) = nullptr;
    void (*missing)() = nullptr;
    bool FindIn(SharedLibrary& library) {
        // One function that cannot be found makes the whole table unusable, even though the cosine
        // was found before it.
        return library.Find(cosine, "cos") && library.Find(missing, "torvane_no_such_function");
    }
};

TEST(SharedLibraryTest, LoadsATableOnceOrNotAtAll) {
    const Maths* maths = SharedLibrary::LoadOnce<Maths>();
    ASSERT_NE(maths, nullptr);
    EXPECT_DOUBLE_EQ(maths->cosine(0), 1);
    EXPECT_EQ(SharedLibrary::LoadOnce<Maths>(), maths);

    EXPECT_EQ(SharedLibrary::LoadOnce<HalfMissing>(), nullptr);
    // Asked again after a failure, the answer is still null and not a half filled table.
    EXPECT_EQ(SharedLibrary::LoadOnce<HalfMissing>(), nullptr);
}

}  // namespace
}  // namespace torvane
