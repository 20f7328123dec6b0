// The macros with which records and enumerations name their members for JSON. Include json.h, not this file.
#pragma once

// Inside a record: defines its Fields method from the fields' names, which become the keys.
#define JSON_FIELDS(...)                        \
    void Fields(::torvane::JsonArchive& json) { \
        JSON_EACH(json, __VA_ARGS__)            \
    }

// Inside a hand-written Fields method (of a derived record, say): maps each field under its own name.
#define JSON_EACH(json, ...) JSON_DETAIL_SCAN(JSON_DETAIL_EACH(JSON_DETAIL_FIELD, json, __VA_ARGS__))

// The same for fields that each stand alone when read from a save or a reply (see LenientField).
#define JSON_LENIENT_FIELDS(...)                \
    void Fields(::torvane::JsonArchive& json) { \
        JSON_LENIENT_EACH(json, __VA_ARGS__)    \
    }
#define JSON_LENIENT_EACH(json, ...) JSON_DETAIL_SCAN(JSON_DETAIL_EACH(JSON_DETAIL_LENIENT_FIELD, json, __VA_ARGS__))

// At namespace scope, for an enumeration that counts from 0: JSON_ENUM(Car::Drive, Rear, Front) lets data files use
// the enumerators' names, and gives the type NameOf and IsKnown.
#define JSON_ENUM(Enum, ...)                                                                             \
    inline std::span<const std::string_view> EnumNames(Enum) {                                           \
        static constexpr std::string_view kNames[] = {                                                   \
            JSON_DETAIL_SCAN(JSON_DETAIL_EACH(JSON_DETAIL_NAME, Enum, __VA_ARGS__))};                    \
        static_assert(                                                                                   \
            [] {                                                                                         \
                int position = 0;                                                                        \
                return JSON_DETAIL_SCAN(JSON_DETAIL_EACH(JSON_DETAIL_IN_ORDER, Enum, __VA_ARGS__)) true; \
            }(),                                                                                         \
            "list every enumerator, in order");                                                          \
        return kNames;                                                                                   \
    }

#define JSON_DETAIL_FIELD(json, field) json(#field, field);
#define JSON_DETAIL_LENIENT_FIELD(json, field) json(#field, ::torvane::LenientField{field});
#define JSON_DETAIL_NAME(Enum, name) #name,
#define JSON_DETAIL_IN_ORDER(Enum, name) static_cast<int>(Enum::name) == position++&&

// The preprocessor has no loops: each rescan of the text expands one more member, which allows over eighty.
#define JSON_DETAIL_EACH(apply, context, first, ...) \
    apply(context, first) __VA_OPT__(JSON_DETAIL_AGAIN JSON_DETAIL_PARENS(apply, context, __VA_ARGS__))
#define JSON_DETAIL_AGAIN() JSON_DETAIL_EACH
#define JSON_DETAIL_PARENS ()
#define JSON_DETAIL_SCAN(...) JSON_DETAIL_SCAN2(JSON_DETAIL_SCAN2(JSON_DETAIL_SCAN2(JSON_DETAIL_SCAN2(__VA_ARGS__))))
#define JSON_DETAIL_SCAN2(...) JSON_DETAIL_SCAN1(JSON_DETAIL_SCAN1(JSON_DETAIL_SCAN1(JSON_DETAIL_SCAN1(__VA_ARGS__))))
#define JSON_DETAIL_SCAN1(...) JSON_DETAIL_SCAN0(JSON_DETAIL_SCAN0(JSON_DETAIL_SCAN0(JSON_DETAIL_SCAN0(__VA_ARGS__))))
#define JSON_DETAIL_SCAN0(...) __VA_ARGS__
