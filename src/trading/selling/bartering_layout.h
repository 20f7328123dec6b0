// The widgets of the selling screen: the client at the top, and below either the list of cars or the negotiation.
#pragma once

namespace torvane {

class AttemptsCounter;
class BarteringCarFilter;
class BarteringLargeCarPanel;
class Button;
class ClientComponent;
class ClientRequirementsCarPanel;
class FinancialInfo;
class Label;
class NegotiationsSummary;
class NewClientCountdown;
class RecyclingList;
class SellChance;
class Slider;
class SpeedUpNewClient;
class SpinnerPanel;
class Widget;

// The card on which the price is set.
struct OfferLayout {
    // The whole card.
    Widget* placeOfferComponent;
    SellChance* sellChance;
    // The gauge's place, with its needle.
    Widget* sellChanceLabel;
    Button* info;
    // The price with its caption.
    Widget* yourOfferLabel;
    Label* price;
    FinancialInfo* financialInfo;
    Widget* profitLabel;
    AttemptsCounter* attempts;
    Slider* slider;
    Button *decrease, *increase;
    // Says why the slider goes no higher.
    Widget* tip;
    Button* placeOffer;
};

struct BarteringLayout {
    ClientComponent* client;
    ClientRequirementsCarPanel* requirements;
    Button* reject;
    // Stands in for the client between two visits.
    Widget* emptyFloor;
    NewClientCountdown* countdown;
    SpeedUpNewClient* speedUp;

    Widget* carSelection;
    Label* carCounter;
    BarteringCarFilter* filter;
    Button* advertising;
    RecyclingList* carList;
    Widget* emptyGarage;
    Button* carMarket;

    Widget* negotiation;
    BarteringLargeCarPanel* offeredCar;
    Button* changeCar;
    OfferLayout offer;

    SpinnerPanel* spinner;
    NegotiationsSummary* summary;
};

BarteringLayout BuildBarteringLayout(Widget& root);

}  // namespace torvane
