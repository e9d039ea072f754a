#pragma once
// The speaker-position popup that the output strips open and whose item texts the output page shows: loaded at
// start-up from menu 106 and reloaded in the other language by the output page. GUI thread only.
#include <QMenu>

#include <memory>

extern std::unique_ptr<QMenu> g_menuSpeakerType;
