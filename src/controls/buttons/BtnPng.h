#pragma once
// A button whose faces are pictures with transparency. The faces are composed once over a snapshot of the page
// under the button, so each later paint copies a prepared face. A second set of six faces serves while the
// language is not English. Like the bitmap button it keeps a check state that only its parent changes, a hover
// notice and two linked buttons that take its hover look.
#include "controls/buttons/GdiPlusBitmap.h"
#include "controls/common/ButtonWnd.h"

#include <QImage>
#include <QPointer>

#include <array>
#include <memory>

// The faces in the order they are composed.
enum class PngFace { Normal, Hover, Down, CheckedNormal, CheckedHover, CheckedDown, Disabled, CheckedDisabled,
                     ChineseNormal, ChineseHover, ChineseDown, ChineseCheckedNormal, ChineseCheckedHover,
                     ChineseCheckedDown, Count };

struct PngButtonFlags {
    bool enabled = true;
    bool checked = false;
    bool hover = false;
    bool leftDown = false;
    bool chinese = false; // the Chinese set is loaded and the language is not English
};

PngFace PngFaceOf(const PngButtonFlags& flags);

class CBtnPng : public CButtonWnd {
public:
    explicit CBtnPng(QWidget* parent = nullptr, UINT id = 0);

    // The normal image gives the button its size.
    void LoadPngs(UINT normal, UINT hover, UINT down);
    void LoadCheckedPngs(UINT normal, UINT hover, UINT down);
    void LoadChinesePngs(UINT normal, UINT hover, UINT down, UINT checkedNormal, UINT checkedHover, UINT checkedDown);
    void LoadDisabledPngs(UINT disabled, UINT checkedDisabled);
    // GDI+ rotate-flip types 0-7: quarter turns clockwise, then (4-7) a mirror across.
    void SetRotateFlip(int type) { m_nRotateFlip = type; }
    void Redraw() { update(); }

    void SetCheck(BOOL check);
    BOOL GetCheck() const { return m_bChecked; }
    void SetUserData(int value) { m_nUserData = value; }
    int GetUserData() const { return m_nUserData; }
    void SetLinkedButtons(CBtnPng* first, CBtnPng* second);
    void EnableHoverNotify(BOOL enable) { m_bHoverNotify = enable; }
    void SetHoverLook(BOOL hover);
    void UpdateLinkedHover(BOOL hover);
    int ShowWindow(int nCmdShow) override;
    // Composes the faces still missing over the button's current picture, without a snapshot of the page.
    void RebuildStateImages();

    PngFace CurrentFace() const;
    // The prepared picture of a face (null before the first paint).
    const QImage& StateImage(PngFace face) const { return m_states[size_t(face)]; }

protected:
    void PreSubclassWindow() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(QMouseEvent& event) override;
    void OnLButtonUp(QMouseEvent& event) override;
    void OnPointerMove(QMouseEvent& event) override;
    void OnPushedChanged(bool) override {}
    void paintEvent(QPaintEvent* event) override;

private:
    void Load(PngFace face, UINT id);
    void BuildStateImages();
    void ComposeMissingFaces(bool overSnapshot);
    QImage PageUnderButton() const;

    // pictures
    std::array<std::unique_ptr<CGdiPlusBitmapResource>, size_t(PngFace::Count)> m_images;
    std::array<QImage, size_t(PngFace::Count)> m_states;
    QImage m_background;
    QImage m_work; // the button's own picture while composing
    bool m_bChineseLoaded = false;
    int m_nRotateFlip = 0;
    int m_nDrawMode = 0;

    // state
    BOOL m_bHover = FALSE;
    BOOL m_bLeftDown = FALSE;
    BOOL m_bChecked = FALSE;
    int m_nUserData = -1;

    // notices
    BOOL m_bHoverNotify = FALSE;
    QPoint m_lastHoverPoint{-1, -1};
    std::array<QPointer<CBtnPng>, 2> m_linked;
};
