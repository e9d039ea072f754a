// Calls of the page's interface that change nothing yet: the crossover reload, the speaker-position buttons,
// the outputs' on/off and polarity bytes, the left/right link and the muted copy onto a link group.
#include "editors/output/OutputDlg.h"

void COutputDlg::RefreshCrossover() {}
void COutputDlg::CheckSpeakerButton(int, BOOL) {}
void COutputDlg::HideSpeakerButton(int) {}
void COutputDlg::ShowSpeakerButton(int, BOOL, int) {}
void COutputDlg::ShowAllSpeakerButtons() {}
void COutputDlg::SetChannelOnOff(int, int) {}
void COutputDlg::SetChannelPolarity(int, int) {}
void COutputDlg::ReadLRPairSources(int) {}
void COutputDlg::CheckLRLink() {}
void COutputDlg::MuteGroupForCopy(int, BOOL) {}
void COutputDlg::ShowGroupOnStrips(int, int) {}
