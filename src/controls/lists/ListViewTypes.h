#pragma once
// The platform's list-view and header-control styles, notification codes and the records they travel in.
#include "controls/common/OwnerDraw.h"
#include "platform/Messages.h"
#include "platform/Rect.h"
#include "platform/WinTypes.h"

// List styles and column formats.
constexpr DWORD LVS_OWNERDRAWFIXED = 0x400;
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr int LVCFMT_JUSTIFYMASK = 3;

// Extended list styles.
constexpr DWORD LVS_EX_GRIDLINES = 0x1;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x20;

constexpr UINT LVIS_FOCUSED = 0x1;
constexpr UINT LVIS_SELECTED = 0x2;
constexpr int LVIR_BOUNDS = 0;
constexpr int LVIR_LABEL = 2;

struct LVCOLUMN {
    int fmt = LVCFMT_LEFT;
    int cx = 0;
};

// A left click in a list, told to its parent with WM_NOTIFY: the row under the pointer, -1 off the rows.
constexpr int NM_CLICK = -2;
struct NMITEMACTIVATE {
    platform::NMHDR hdr;
    int iItem = -1;
};

// Header styles and notifications (to the list that owns the header).
constexpr DWORD HDS_HOTTRACK = 0x4;
constexpr int HDN_BEGINTRACKA = -306;
constexpr int HDN_BEGINTRACKW = -326;
constexpr int HDN_ITEMCHANGEDW = -321; // a column's width changed

struct NMHEADER {
    platform::NMHDR hdr;
    int iItem = -1;
    int iButton = 0;
};

// Whether a WM_NOTIFY record asks to start dragging a column divider.
inline bool IsHeaderBeginTrack(LPARAM lParam)
{
    const auto* notice = reinterpret_cast<const platform::NMHDR*>(lParam);
    return notice && (notice->code == HDN_BEGINTRACKW || notice->code == HDN_BEGINTRACKA);
}

// The proposed place of a window.
struct WINDOWPOS {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT SWP_NOSIZE = 0x1;
constexpr UINT SWP_NOMOVE = 0x2;
constexpr UINT SWP_NOZORDER = 0x4;
constexpr UINT SWP_NOACTIVATE = 0x10;
constexpr UINT SWP_FRAMECHANGED = 0x20;
constexpr UINT SWP_NOOWNERZORDER = 0x200;

// A header's layout request: it takes its rows off the top of *prc and says where it goes in *pwpos.
struct HDLAYOUT {
    CRect* prc = nullptr;
    WINDOWPOS* pwpos = nullptr;
};

// Custom drawing of a list's cells, asked stage by stage.
constexpr int NM_CUSTOMDRAW = -12;
constexpr DWORD CDDS_PREPAINT = 0x1;
constexpr DWORD CDDS_ITEM = 0x10000;
constexpr DWORD CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT;
constexpr DWORD CDDS_SUBITEM = 0x20000;
constexpr LRESULT CDRF_DODEFAULT = 0x0;
constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x20;
constexpr LRESULT CDRF_NOTIFYSUBITEMDRAW = 0x20;

struct NMLVCUSTOMDRAW {
    platform::NMHDR hdr;
    DWORD dwDrawStage = 0;
    int dwItemSpec = 0; // row
    int iSubItem = 0;   // column
    COLORREF clrText = 0;
    COLORREF clrTextBk = 0;
};
