#pragma once

#include <string>

#include "platform/storage/xml.h"

namespace game::logos {

/// The widest that the shipped stand-in for a car's picture is, in its pixels. A car's own is far wider at every size.
inline constexpr double STAND_IN_MAX_PIXELS = 72;

/// Sees that each stored car can be shown at every size. A size whose picture is missing or cannot be read is made
/// again from the largest size that reads, and only a car with no size that reads, and one that is there but damaged,
/// is taken out: its slot is emptied. A car none of whose pictures is there any more is kept, and drawn by the
/// stand-in. Whatever cannot be read, of any car, is set aside beside it; nothing else changes. A picture that is there
/// but cannot be read for a reason that is not what it holds (no permission, an I/O error) is neither set aside nor
/// made again, and its car is kept. It has to run before any screen is loaded, since a picture that a screen cannot
/// read would stop the game.
void mendCarPictures();
/// The same for one slot, which is passed over when it is empty. Gives whether it still holds a car.
bool mendCarPicture(int slot);

/// The logos screen's check of the atlas that it has loaded for a slot (from 0) from the file `xmlPath`: when the slot
/// holds a car and the atlas is no more than the stand-in, that car's pictures are mended as above, and nothing else
/// changes.
void checkLoadedCarPicture(int slot, const platform::XmlNode& xml, const std::string& xmlPath);

}  // namespace game::logos
