#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "editors/gui/SemForm.h"

class QButtonGroup;
class QFrame;
class QGridLayout;
class QToolButton;
class SemPages;
class mUgodie;
struct KindFrame;
struct PaymentValues;
struct RestrictionValues;
struct TenancyValues;
enum class Tenancy;

// The land-use editor "Угіддя": one outer frame per kind of land use, all at one place,
// the kind's frame in front. "Угодье" (fraUg): codes, number, area, perimeter and the
// mortgage; "Ограничение" (fraObmej): servitude and restriction records, the
// RestrictionInfo block with its beneficiary and payment; "Оренда" (fraOrenda) and
// "Суборенда" (fraSubOrenda): the IN4 record and the tenant, address, passport and term
// of the LeaseInfo or SubleaseInfo block. The payment is read and written for every kind.
//
// A group shows the frame of its first selected member's kind with the merged IN4 values,
// each control's Tag holding what it showed; the group write changes only the members
// of that kind and only the IN4 fields whose control the user changed. No XML block is
// read or written for a group. Controls are named as the dictionary assignments and the
// jump to a field name them.
class frmUgodie : public SemForm {
    Q_OBJECT
public:
    explicit frmUgodie(QWidget* parent = nullptr);
    ~frmUgodie() override;

    void ReadSemUgodie(mUgodie& landUse, bool selMode);
    void WriteSemUgodie(mUgodie& landUse, bool selMode);
    // Empties every data control of the four frames and the read flag; the tenants'
    // option pairs, the tags, the lists' items and the pages shown stay.
    void ClearSemUgodie();
    // Brings the kind's outer frame to the front; another kind moves none.
    void ShowUgodieFrame(const QString& kind);
    // The outer frame in front ("fraUg", ...).
    QString frameInFront() const { return m_front; }
    SemPages* pagesOf(const QString& frameName) const;

    void ActivateFlashControl() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- Building (frmUgodiePages.cpp) ---
    void buildFrames();
    SemPages& outerFrame(const QString& frameName, const QString& tabStrip, const QString& pageName);
    void buildLandUsePage(QFrame& page);
    void buildMortgagePage(QFrame& page);
    void buildServitudePage(QFrame& page);
    void buildRestrictionPage(QFrame& page);
    void buildBeneficiaryPage(QFrame& page);
    void buildLeasePage(QFrame& page);
    void buildSubleasePage(QFrame& page);
    void buildTenancyXmlPage(QFrame& page, Tenancy kind);
    void buildMeasures(QGridLayout& grid, const QString& area, const QString& perimeter, const QString& label);
    void buildRents(QGridLayout& grid, const QStringList& names, const QStringList& captions);
    void buildOptions(QGridLayout& grid, const QString& name);
    void guardParts();
    void separator(QGridLayout& grid);
    QToolButton* recomputeButton(const QString& name);

    // --- Values ---
    template <class Control>
    Control* named(const QString& name) const
    {
        return findChild<Control*>(name);
    }
    QString kindShown(const mUgodie& landUse, bool selMode) const;
    void readIn4(const KindFrame& frame, const mUgodie& landUse, bool keepTags);
    // True when they stored a value.
    bool writeIn4(const KindFrame& frame, mUgodie& landUse, bool selMode);
    void showMeasures(const KindFrame& frame, const mUgodie& landUse);
    void readXml(mUgodie& landUse);
    bool writeXml(mUgodie& landUse);
    RestrictionValues restrictionValues() const;
    void showRestriction(const RestrictionValues& values);
    PaymentValues paymentValues() const;
    void showPayment(const PaymentValues& values);
    TenancyValues tenancyValues(Tenancy kind) const;
    void showTenancy(Tenancy kind, const TenancyValues& values);
    void setChoice(QButtonGroup& options, const std::optional<bool>& legalEntity, bool clearWhenNone);

    // --- Events ---
    void connectEvents();
    void refreshNodeText();
    void recompute(const KindFrame& frame);
    void permanentClicked();
    void copyLeaseArea();

    QString m_front;
    QString m_groupKind;
    QButtonGroup* m_benef = nullptr;
    QButtonGroup* m_leasee = nullptr;
    QButtonGroup* m_subLeasee = nullptr;
    int m_separators = 0;
    // What the XML pages showed after the last read.
    std::unique_ptr<RestrictionValues> m_shownRestriction;
    std::unique_ptr<PaymentValues> m_shownPayment;
    std::unique_ptr<TenancyValues> m_shownLease;
    std::unique_ptr<TenancyValues> m_shownSublease;
    // The program is filling the controls (a read or a clear): their change handlers are
    // not the user's.
    bool m_filling = false;
};
