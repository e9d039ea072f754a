/*
 * Owns the shared speaker-position popup, which stays null until it is loaded.
 */
#include "platform/ui/SpeakerTypeMenu.h"

std::unique_ptr<QMenu> g_menuSpeakerType;
