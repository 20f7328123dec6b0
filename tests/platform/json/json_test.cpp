#include "platform/json/json.h"

#include <glm/glm.hpp>
#include <gmock/gmock.h>

namespace torvane {
namespace {

using testing::HasSubstr;

enum class Fuel { Petrol, Diesel };
JSON_ENUM(Fuel, Petrol, Diesel)

struct Wheel {
    int size = 16;

    JSON_FIELDS(size)
    void Validate(const JsonArchive& json) const { json.Require(size > 0, "size must be positive"); }
};

struct Van {
    std::string name;
    std::int64_t price = 0;
    float wear = 0.1f;
    Fuel fuel = Fuel::Petrol;
    std::vector<bool> doors;
    std::vector<Wheel> wheels;
    std::shared_ptr<Wheel> spare;
    std::map<std::string, int> extras;
    glm::vec2 place{0, 0};

    JSON_FIELDS(name, price, wear, fuel, doors, wheels, spare, extras, place)
};

TEST(Json, WritesKeysInOrderAndAbsentRecordsAsNewOnes) {
    EXPECT_EQ(ToJson(Van{}), R"({"name":"","price":0,"wear":0.1,"fuel":0,"doors":[],"wheels":[],)"
                             R"("spare":{"size":16},"extras":{},"place":[0,0]})");
}

TEST(Json, ReadsBackWhatItWrote) {
    const std::string text = R"({"name":"\"Zoë\"\n","price":-9223372036854775807,"wear":0.995,"fuel":1,)"
                             R"("doors":[true,false],"wheels":[{"size":1},{"size":2}],"spare":{"size":3},)"
                             R"("extras":{"a":1,"b":2},"place":[1.5,-2]})";
    EXPECT_EQ(ToJson(FromJson<Van>(text).value()), text);
}

TEST(Json, UnwritableValuesDoNotSpoilTheDocument) {
    EXPECT_TRUE(FromJson<Van>(ToJson(Van{.name = "cut \xC3", .wear = std::numeric_limits<float>::quiet_NaN()})));
}

TEST(Json, TolerantReadingTakesWhatItCan) {
    const Van van =
        FromJson<Van>(R"({"wheels":[{"size":1e30}],"old":{"name":[1]},"fuel":7,"spare":null,"name":"A"})").value();
    EXPECT_EQ(van.name, "A");
    EXPECT_EQ(van.wear, 0.1f);
    EXPECT_EQ(van.wheels.at(0).size, std::numeric_limits<int>::max());
    EXPECT_FALSE(IsKnown(van.fuel));
    EXPECT_EQ(van.spare, nullptr);
    EXPECT_EQ(NameOf(FromJson<Van>(R"({"fuel":"Diesel"})")->fuel), "Diesel");
}

// An element that fails deep inside is left out, and what follows it is still read from the right place.
TEST(Json, ALenientListLeavesOutWhatItCannotRead) {
    struct Fleet {
        LenientList<Van> vans;
        int depot = 0;

        JSON_FIELDS(vans, depot)
    };
    const std::string vans = R"([{"name":"A"},null,7,"B",{"name":1},{"wheels":[{"size":1},{"size":-1}]},)"
                             R"({"spare":{"size":[2]}},{"name":"C","wheels":[{"size":2}]}])";
    const Fleet fleet = FromJson<Fleet>(R"({"vans":)" + vans + R"(,"depot":4})").value();
    ASSERT_EQ(fleet.vans.items.size(), 2U);
    EXPECT_EQ(fleet.vans.items[0].name, "A");
    EXPECT_EQ(fleet.vans.items[1].name, "C");
    EXPECT_EQ(fleet.vans.items[1].wheels.at(0).size, 2);
    EXPECT_EQ(fleet.depot, 4);
    EXPECT_EQ(ToJson(fleet),
              R"({"vans":[)" + ToJson(fleet.vans.items[0]) + "," + ToJson(fleet.vans.items[1]) + R"(],"depot":4})");
    EXPECT_FALSE(FromJson<Fleet>(R"({"vans":{"name":"A"}})"));
}

TEST(Json, TextsThatAreNoSuchRecordAreRefused) {
    for (const char* text : {"", "null", "[]", R"({"name":"A")", R"({"price":"1"})", "{} {}"}) {
        std::string error;
        EXPECT_FALSE(FromJson<Van>(text, &error)) << text;
        EXPECT_NE(error, "");
    }
}

TEST(Json, StrictReadingNamesTheEntry) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"wheels":[{},{"sise":1}]})", "wheels[1]: unknown or repeated key \"sise\""},
        {R"({"wheels":[{"size":0}]})", "wheels[0]: size must be positive"},
        {R"({"spare":{"size":1.5}})", "spare.size: expected a whole number"},
        {R"({"spare":{"size":3000000000}})", "spare.size: the number is out of range"},
        {R"({"fuel":"Coal"})", "fuel: expected one of Petrol, Diesel"},
        {R"({"fuel":2})", "fuel: expected one of"},
        {R"({"place":[1]})", "place: expected a list of 2 values"},
        {"{\n\"name\" 1}", "line 2"},
    };
    for (const auto& [text, complaint] : cases) {
        Van van;
        const auto read = [&, text = text] { ReadJson(text, van, JsonMode::Strict); };
        EXPECT_THAT(read, testing::ThrowsMessage<JsonError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace torvane
