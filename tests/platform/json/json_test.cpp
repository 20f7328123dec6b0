/*
 * Reads and writes small records to pin down how strict the archive is in each mode. Van has plain
 * fields, where a value of the wrong type refuses the whole document; Truck has lenient ones,
 * where it costs that value alone. FromJson gives nothing when it refuses a text, while ReadJson
 * in strict mode throws an error that names the place. Many checks compare written text, so the
 * order of the fields matters.
 */
#include "platform/json/json.h"

#include <functional>

#include <glm/glm.hpp>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace torvane {
namespace {

using testing::HasSubstr;

enum class Fuel { Petrol, Diesel };
// Values are written as their number, Petrol as 0 and Diesel as 1, but can be read by number or by
// name.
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
    // The spare is null here and is written as a default Wheel. The wear is written with the
    // fewest digits that give the same float, so 0.1 and not 0.10000000149.
    EXPECT_EQ(ToJson(Van{}), R"({"name":"","price":0,"wear":0.1,"fuel":0,"doors":[],"wheels":[],)"
                             R"("spare":{"size":16},"extras":{},"place":[0,0]})");
}

TEST(Json, ReadsBackWhatItWrote) {
    // The price has more digits than a double can hold, so it comes back unchanged only if it is
    // read as a whole number throughout.
    const std::string text = R"({"name":"\"Zoë\"\n","price":-9223372036854775807,"wear":0.995,"fuel":1,)"
                             R"("doors":[true,false],"wheels":[{"size":1},{"size":2}],"spare":{"size":3},)"
                             R"("extras":{"a":1,"b":2},"place":[1.5,-2]})";
    EXPECT_EQ(ToJson(FromJson<Van>(text).value()), text);
}

TEST(Json, UnwritableValuesDoNotSpoilTheDocument) {
    // JSON has no form for NaN, and the name ends in the middle of a UTF-8 character. What is
    // written in their place is left open; the result only has to be readable.
    EXPECT_TRUE(FromJson<Van>(ToJson(Van{.name = "cut \xC3", .wear = std::numeric_limits<float>::quiet_NaN()})));
}

TEST(Json, TolerantReadingTakesWhatItCan) {
    // The unknown key holds a name of its own, which must be skipped together with it and not
    // taken for the van's. The size is beyond an int and is held to the largest one.
    const Van van =
        FromJson<Van>(R"({"wheels":[{"size":1e30}],"old":{"name":[1]},"fuel":7,"spare":null,"name":"A"})").value();
    EXPECT_EQ(van.name, "A");
    EXPECT_EQ(van.wear, 0.1f);
    EXPECT_EQ(van.wheels.at(0).size, std::numeric_limits<int>::max());
    // A number that stands for no known fuel is kept as it is, so code that uses a fuel has to ask
    // IsKnown first.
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
    // Eight elements, of which the first and the last can be read. The sixth fails only in
    // Validate, after one good wheel, and nothing of it may turn up in the van that follows.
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
    // Leniency is for the elements: an object where the list should be still refuses the document.
    EXPECT_FALSE(FromJson<Fleet>(R"({"vans":{"name":"A"}})"));
}

struct Part {
    // Also the value of a part that could not be read, as in the lists below.
    int size = 16;

    JSON_LENIENT_FIELDS(size)
};

// Each field stands alone.
struct Truck {
    std::string name = "T";
    std::int64_t price = 5;
    bool isNew = true;
    float wear = 0.1f;
    Fuel fuel = Fuel::Diesel;
    std::vector<int> marks{1};
    std::vector<bool> doors;
    std::vector<Part> parts;
    std::shared_ptr<Part> spare;
    Part engine;

    JSON_LENIENT_FIELDS(name, price, isNew, wear, fuel, marks, doors, parts, spare, engine)
};

// Each field differs from Truck's default, so a test can tell a value that was read from one that
// fell back.
Truck GoodTruck() {
    return {.name = "Good",
            .price = 7,
            .isNew = false,
            .wear = 0.5f,
            .fuel = Fuel::Petrol,
            .marks = {4, 5},
            .doors = {true, true},
            .parts = {{1}, {2}},
            .spare = std::make_shared<Part>(Part{3}),
            .engine = {4}};
}

// A value that cannot be read costs that value alone, and says which it was; the rest is read as it stands.
TEST(Json, ALenientFieldThatCannotBeReadKeepsItsDefault) {
    using Edit = std::function<void(Truck&)>;
    const struct {
        const char* key;
        const char* value;
        Edit expected;        // From the good truck.
        const char* skipped;  // What the archive notes, or nothing.
    } cases[] = {
        {"price", R"("abc")", [](Truck& t) { t.price = 5; }, "price: expected a whole number"},
        {"price", "{}", [](Truck& t) { t.price = 5; }, "price: expected a whole number"},
        {"price", "[]", [](Truck& t) { t.price = 5; }, "price: expected a whole number"},
        {"price", "1e400", [](Truck& t) { t.price = std::numeric_limits<std::int64_t>::max(); }, ""},
        {"price", "-1e400", [](Truck& t) { t.price = std::numeric_limits<std::int64_t>::min(); }, ""},
        {"isNew", "0", [](Truck& t) { t.isNew = true; }, "isNew: expected true or false"},
        {"name", "5", [](Truck& t) { t.name = "T"; }, "name: expected a text"},
        {"name", R"("1e400")", [](Truck& t) { t.name = "1e400"; }, ""},
        {"wear", "1e400", [](Truck& t) { t.wear = std::numeric_limits<float>::max(); }, ""},
        {"wear", "true", [](Truck& t) { t.wear = 0.1f; }, "wear: expected a number"},
        {"fuel", R"("Coal")", [](Truck& t) { t.fuel = Fuel{2}; }, "fuel: expected one of Petrol, Diesel"},
        {"fuel", "[1]", [](Truck& t) { t.fuel = Fuel{2}; }, "fuel: expected a whole number"},
        {"marks", R"({"a":1})", [](Truck& t) { t.marks = {1}; }, "marks: expected a list"},
        {"marks", R"([2,"x",[3],4])",
         [](Truck& t) {
             // Inside a list a bad element becomes an empty value in its place, so those after it
             // keep their index. The list as a whole does not fall back to its default.
             t.marks = {2, 0, 0, 4};
         },
         "marks[1]: expected a whole number"},
        {"doors", R"([true,1,false])",
         [](Truck& t) {
             t.doors = {true, false, false};
         },
         "doors[1]: expected true"},
        {"parts", R"([{"size":1},7,{"size":"x"}])",
         [](Truck& t) {
             t.parts = {{1}, {16}, {16}};
         },
         "parts[1]: expected an object"},
        {"spare", "5", [](Truck& t) { t.spare = nullptr; }, "spare: expected an object"},
        {"engine", R"({"size":{}})", [](Truck& t) { t.engine.size = 16; }, "engine.size: expected a whole number"},
    };
    for (const auto& [key, value, expected, skipped] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", key, value));
        auto document = nlohmann::ordered_json::parse(ToJson(GoodTruck()));
        // The parsed document could not hold a number such as 1e400, so a marker goes in first and
        // the raw value replaces it in the text. The marker is three characters long with its
        // quotes.
        document[key] = "@";
        std::string text = document.dump();
        text.replace(text.find(R"("@")"), 3, value);
        std::vector<std::string> notes;
        const std::optional<Truck> read = FromJson<Truck>(text, nullptr, HoldsAField, &notes);
        ASSERT_TRUE(read);
        Truck want = GoodTruck();
        expected(want);
        // Comparing the written texts covers the other fields as well, which must be those of the
        // good truck.
        EXPECT_EQ(ToJson(*read), ToJson(want));
        if (*skipped == 0) {
            EXPECT_THAT(notes, testing::IsEmpty());
        } else {
            // Other notes may stand beside this one: in marks both the text and the inner list are
            // unreadable, but only the first is looked for.
            EXPECT_THAT(notes, testing::Contains(HasSubstr(skipped)));
        }
    }
}

TEST(Json, ALenientFieldIsWrittenAsItselfAndStrictWithOurOwnFiles) {
    EXPECT_EQ(ToJson(GoodTruck()), R"({"name":"Good","price":7,"isNew":false,"wear":0.5,"fuel":0,"marks":[4,5],)"
                                   R"("doors":[true,true],"parts":[{"size":1},{"size":2}],"spare":{"size":3},)"
                                   R"("engine":{"size":4}})");
    Truck truck;
    // Strict mode overrides the lenient fields: the size that would have become 16 is now an error
    // with its full path.
    EXPECT_THAT([&] { ReadJson(R"({"parts":[{"size":"x"}]})", truck, JsonMode::Strict); },
                testing::ThrowsMessage<JsonError>(HasSubstr("parts[0].size: expected a whole number")));
    // A document in which no value can be read is no such record.
    EXPECT_FALSE(FromJson<Truck>(R"({"price":"abc","wear":[]})", nullptr, HoldsAField));
}

TEST(Json, TextsThatAreNoSuchRecordAreRefused) {
    // The last one is a good record followed by a second, which is refused as well.
    for (const char* text : {"", "null", "[]", R"({"name":"A")", R"({"price":"1"})", "{} {}"}) {
        std::string error;
        EXPECT_FALSE(FromJson<Van>(text, &error)) << text;
        EXPECT_NE(error, "");
    }
}

TEST(Json, StrictReadingNamesTheEntry) {
    // Several of these pass in tolerant reading: there an unknown key is skipped, a number out of
    // range is held to the limit and an unknown fuel number is kept.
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
        // The matcher calls what it is given and catches the error itself, so the reading is
        // wrapped and not done here.
        const auto read = [&, text = text] { ReadJson(text, van, JsonMode::Strict); };
        EXPECT_THAT(read, testing::ThrowsMessage<JsonError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace torvane
