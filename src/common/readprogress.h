#pragma once

#include <QtGlobal>

#include <functional>

// Told as a long read goes: how much of it is done, of how much. A window moves its bar with it
// (ProgressDisplay), so a read of a large shop shows how far it has gone.
using ReadProgress = std::function<void(qint64 done, qint64 total)>;
