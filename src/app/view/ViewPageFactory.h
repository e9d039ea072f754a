#pragma once
// The pages, strips and dialogs the program's main view hosts. Each joins here once it is built; until then its
// entry stays empty and the view shows nothing in its place.
#include "editors/view/ViewPages.h"

ViewPages MakeViewPages();
// The modal dialogs of the program among them, for a test that runs one of them in a view of recorders.
ModalDialogs MakeModalDialogs();
