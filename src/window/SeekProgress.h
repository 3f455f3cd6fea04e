#pragma once
// A seek's progress over the window: the window answers all along, and a long way
// (a quarter of a second and more) shows a dialog whose Cancel stops it.
#include "replay/Playback.h"

class QWidget;

namespace kel {

// The callback for one seek to story time `target`; the dialog goes with the callback.
story::Playback::Progress SeekProgressOver(QWidget* window, std::int64_t target);

} // namespace kel
