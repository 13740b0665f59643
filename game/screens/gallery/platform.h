#pragma once

#include "game/data/car_data.h"
#include "game/screens/translation/translation_display.h"
#include "platform/widgets/button.h"

namespace game::gallery {

/// One car slot, as a garage centred on its origin: the car with its buttons, or an invitation to make one.
class Platform : public Container {
public:
    // All three bubble. Two carry the slot.
    static constexpr EventType<int> RACE_CAR{"onRaceCar"};
    static constexpr EventType<int> MAKE_CAR{"onMakeCar"};
    static constexpr EventType<> REQUEST_CONFIRM{"onRequestConfirm"};

    Platform(int slot, const Atlases& atlases);

    int index() const { return _index; }
    bool isCar() const { return _car != nullptr; }
    /// Null in an empty slot.
    const std::shared_ptr<Container>& car() const { return _car; }
    /// Empty in an empty slot.
    std::string characterId() const;
    double platformWidth() const { return _platformImg->width(); }
    std::array<Node*, 4> allButtons() const {
        return {_raceButton.get(), _deleteButton.get(), _bin.get(), _makeButton.get()};
    }

    void enable(bool on) { on ? showButtons() : hideButtons(); }
    void hideButtons();
    /// Those that suit the slot and the gallery's mode.
    void showButtons();
    void updateLanguage();

    /// Whether it has asked if its car may be deleted, and has had no answer yet.
    bool awaitingConfirmation() const { return _awaitingConfirmation; }
    /// Deletes the car.
    void confirmed();
    void denied() { _awaitingConfirmation = false; }

private:
    void _addTextButtons(const Atlases& atlases);
    void _addCar(const CarData& record, const Atlases& atlases);
    void _addDeleteButtons(const Atlases& atlases);
    void _onRace();
    void _onDelete();

    const int _index;
    bool _awaitingConfirmation = false;
    std::shared_ptr<Container> _car;
    std::shared_ptr<TranslationDisplay> _raceButton, _makeButton;
    std::shared_ptr<Button> _deleteButton, _bin;
    std::shared_ptr<Image> _platformImg;
    std::shared_ptr<Quad> _platformPanel;
};

}  // namespace game::gallery
