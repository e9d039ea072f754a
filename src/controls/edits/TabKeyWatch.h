#pragma once
// Whether the user's latest press, of a key or a mouse button, was Tab (or Shift+Tab). The pages move the focus
// for Tab, Enter and the arrows alike, by a posted message and with one focus reason for all of them, so an edit
// that gains the focus asks here whether Tab moved it. GUI thread only; watched from the first WatchTabKey() on.
void WatchTabKey();
bool TabKeyPressedLast();
