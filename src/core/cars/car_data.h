// One car. Cars are shared records: the garage, an offer, a client's request and the transaction log may all hold the
// same one.
#pragma once

#include <memory>
#include <string>

#include "core/utility/date_time.h"
#include "platform/json/json.h"
#include "platform/runtime/event.h"

namespace torvane {

struct CarSpecification;
struct CarType;
struct ColorData;

struct CarData {
    // A style is also the kind of a garage and the position of the car's type in the catalogue.
    enum class Style { Truck, Sedan, SUV, Coupe, Super };
    enum class Engine { TFSI, TDI, V6, V8 };
    enum class Transmission { RWD, FWD, AWD };
    static constexpr int kStyleCount = 5;
    static constexpr int kEngineCount = 4;
    static constexpr int kTransmissionCount = 3;

    CarData() = default;
    // Draws the mileage and the seed.
    CarData(Style style, Engine engine, Transmission transmission, std::string colorKey, int age, int paidValue,
            std::string carName, bool isUnique);

    // In whole dollars; 0 for a car that is not in the catalogue, such as a classic.
    int MarketValue() const;
    float CurrentPaintFactor() const;
    const CarType& GetCarType() const;
    // Null for a model that the catalogue does not have.
    const CarSpecification* GetSpecification() const;
    // False for what a damaged or newer save may hold: an unknown model, style, engine or transmission.
    bool IsInCatalogue() const;
    // Cars that look the same share a key, and so a picture.
    std::string SpriteKey() const { return carName + colorKey; }

    void ChangeColor(std::string newColorKey, bool newPaintAlreadySeen);
    // Charges nothing. The job ends by the calendar, so it goes on while the game is closed.
    void StartPainting(const ColorData& colorData, std::string newColorKey);
    // Zero or negative once the job is due.
    int GetPaintingTimeLeftInSeconds() const;
    int GetPaintingTimeLeftInMinutes() const { return GetPaintingTimeLeftInSeconds() / 60; }
    // Finishes a paint job that is due.
    void CheckIfPaintingReady();

    // The copy starts without listeners.
    std::shared_ptr<CarData> ShallowCopy() const;

    void Fields(JsonArchive& json);

    int yearOfProduction = 0;
    int age = 0;
    Style style = Style::Truck;
    Engine engine = Engine::TFSI;
    Transmission transmission = Transmission::RWD;
    std::string colorKey;
    int paidValue = 0;
    int mileage = 0;
    DateTime buyTime;                  // Not saved.
    std::int64_t finishPaintTime = 0;  // A DateTime in its binary form.
    bool isPainting = false;
    std::string newPaintColor;
    float newPaintFactor = 1;
    bool repainted = false;
    bool newPaintSeen = true;  // False from the end of a paint job until the garage has shown the result.
    std::string carName;
    bool isUnique = false;
    int seed = 0;  // Of the choices that stay the same for this car.

    Event<> ColorChanged;
    Event<> OnStartPainting;
};

using CarPtr = std::shared_ptr<CarData>;

JSON_ENUM(CarData::Style, Truck, Sedan, SUV, Coupe, Super)
JSON_ENUM(CarData::Engine, TFSI, TDI, V6, V8)
JSON_ENUM(CarData::Transmission, RWD, FWD, AWD)

// A classic car of the car show. Classics are collected, never traded.
struct ClassicCarData {
    std::string carName;
    int yearOfProduction = 0;

    JSON_LENIENT_FIELDS(carName, yearOfProduction)
};

}  // namespace torvane
