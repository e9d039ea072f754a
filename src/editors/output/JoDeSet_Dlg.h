#pragma once
// The joint debug settings: outputs 1-8 grouped for linked editing. In create mode the user builds a group around
// one output by moving operable outputs into the relation list; in join mode the user moves outputs into one of up
// to four existing groups. OK writes the new link masks into the output page's strips and asks the page to apply
// them.
#include "editors/output/JointGroup.h"
#include "platform/ui/SkinnedDialog.h"
#include "res/OutputDialogTemplates.h"

#include <QString>

#include <array>

class IMainView;
class IOutputStrip;
class QTreeWidget;
class QTreeWidgetItem;

class CJoDeSet_Dlg final : public platform::ui::SkinnedDialog {
public:
    static constexpr int kChannels = 8;
    static constexpr int kGroups = 4;

    CJoDeSet_Dlg(IMainView& view, IOutputStrip& owner, QWidget* parent = nullptr);

    BOOL m_bCreate = FALSE, m_bJoin = FALSE;
    int m_nJointState = 0; // kept from the strip; not used
    int m_nMask = 0;       // the strip's mask in create mode; not used
    int m_nChannel = 0;

    QTreeWidget* OperableList() const { return m_listOperable; }
    QTreeWidget* RelationList() const { return m_listRelation; }

    void OnMoveRight();
    void AddToGroup(int n);
    void OnUndoMoves();

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
    void OnOK() override;

private:
    void Reset();
    void ReadRelations();
    void BuildGroups();
    void FillLists();
    void ShowButtons();
    bool IsLinked(int c) const;
    int LastGroupOf(int c) const;
    int PageMask(int c) const;
    void SetPageMask(int c, int mask);
    QString ChannelText(int c) const;
    void AddRow(QTreeWidget& list, const QString& id, int c);
    // The selected operable rows' channels, and their masks taken; asks about unselected partners.
    bool TakeSelection(std::array<bool, kChannels>& moving);
    void AskForPartners(std::array<bool, kChannels>& moving);
    void RemoveFromOperable(const std::array<bool, kChannels>& moving);
    void SortRelationList();
    void RenumberOperable();

    IMainView& m_view;
    IOutputStrip& m_owner;
    QTreeWidget* m_listOperable = nullptr;
    QTreeWidget* m_listRelation = nullptr;
    std::array<JointGroup, kGroups> m_groups;
    std::array<int, kGroups> m_bGroupShown{};
    std::array<int, kChannels> m_nSelMask{};
    std::array<std::array<int, kChannels>, kChannels> m_rel{};
    QString m_strColumnTitle;
    QString m_strChosenGroup;
    int m_bChanged = 0;
};
