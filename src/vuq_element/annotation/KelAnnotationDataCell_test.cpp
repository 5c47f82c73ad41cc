// Data cells and datums: the exchange of label-only datums for the
// complete datums of the same label, per owner and over the model.
#include "vuq_element/annotation/KelAnnotationDataCell.h"

#include "vuq_element/annotation/KelAnnotationGdt.h"
#include "vuq_element/annotation/KelAnnotationTestSupport.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include "testing/ErrorLogScope.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuException.h"
#include "testing/SessionArchive.h"
#include "testing/TestDir.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Builds small tolerance frames from datums, cells and rows, then reads the slots back. The
// builders use non-fatal EXPECT checks because they return a value, which gtest's ASSERT macros do
// not allow.
class DatumExchangeTest : public anntest::AnnotationFixture {
protected:
    // A datum with the label, and with a position when bComplete.
    _AX_ATTRIBUTE* Datum(const char* acLabel, bool bComplete, AX_ELEMENT* pzBody = nullptr)
    {
        _AX_ATTRIBUTE* pz = pzBody == nullptr ? NewAnnotation(KEL_AN_DATUM) : NewIn(pzBody, KEL_AN_DATUM);
        EXPECT_EQ(0, q3_SetDatumLabelString(pz, acLabel));
        if (bComplete) {
            // The coordinates do not matter; having a position at all is what makes the datum
            // complete.
            const double adXYZ[3] = {1, 2, 3};
            EXPECT_EQ(0, q3_SetAnnXYZ(pz, adXYZ));
        }
        return pz;
    }
    // Creates the annotation directly on the given body and marks its kind through "$ann/typeof".
    // The id is raised before each use so that attributes made here get different ids.
    _AX_ATTRIBUTE* NewIn(AX_ELEMENT* pzBody, int32_t iKind)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++m_iId, KEL_AN_ATTRIBUTE_TYPE, pzBody, &pz));
        Attr(reinterpret_cast<_AX_ATTRIBUTE*>(pz))->SetIntegerProperty("$ann/typeof", iKind);
        return reinterpret_cast<_AX_ATTRIBUTE*>(pz);
    }
    // A data cell referring to the datums (either may be null).
    _AX_ATTRIBUTE* Cell(_AX_ATTRIBUTE* pzPrimary, _AX_ATTRIBUTE* pzSecondary = nullptr, AX_ELEMENT* pzBody = nullptr)
    {
        _AX_ATTRIBUTE* pz = pzBody == nullptr ? NewAnnotation(KEL_AN_DATA_CELL) : NewIn(pzBody, KEL_AN_DATA_CELL);
        // A null datum leaves its slot unset, which gives tests a cell with an empty slot.
        if (pzPrimary != nullptr) {
            EXPECT_EQ(0, q3_SetDataCellPrimaryDatum(pz, pzPrimary));
        }
        if (pzSecondary != nullptr) {
            EXPECT_EQ(0, q3_SetDataCellSecondaryDatum(pz, pzSecondary));
        }
        return pz;
    }
    // A Gdt whose rows hold the given data cells.
    _AX_ATTRIBUTE* Gdt(const std::vector<std::vector<_AX_ATTRIBUTE*>>& vvRows, AX_ELEMENT* pzBody = nullptr)
    {
        _AX_ATTRIBUTE* pz = pzBody == nullptr ? NewAnnotation(KEL_AN_GDT) : NewIn(pzBody, KEL_AN_GDT);
        for (size_t r = 0; r < vvRows.size(); ++r) {
            // Setting a type creates the row even if it gets no cells, so {{}} is a Gdt with one
            // row and no list, while {} is a Gdt without rows.
            EXPECT_EQ(0, q3_SetGdtType(pz, 1, static_cast<int32_t>(r)));
            if (!vvRows[r].empty()) {
                EXPECT_EQ(0, q3_SetGdtDataCell(pz, vvRows[r].data(), static_cast<int32_t>(vvRows[r].size()),
                                               static_cast<int32_t>(r)));
            }
        }
        return pz;
    }
    static _AX_ATTRIBUTE* Primary(_AX_ATTRIBUTE* pzCell) { return Get(pzCell, &q3_GetDataCellPrimaryDatum); }
    static _AX_ATTRIBUTE* Secondary(_AX_ATTRIBUTE* pzCell) { return Get(pzCell, &q3_GetDataCellSecondaryDatum); }
    // Returns null for an empty slot, so a test can tell "no datum" from "the wrong datum". A
    // failing getter is reported through EXPECT.
    static _AX_ATTRIBUTE* Get(_AX_ATTRIBUTE* pzCell, int (*pfn)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE**, int32_t*))
    {
        _AX_ATTRIBUTE* pz = nullptr;
        int32_t bOK = 0;
        EXPECT_EQ(0, pfn(pzCell, &pz, &bOK));
        return bOK != 0 ? pz : nullptr;
    }
    // Searches the body's current attributes for the pointer value and never dereferences it, so
    // it can be asked about a datum that has been deleted. Without a body it looks in body A.
    bool Exists(_AX_ATTRIBUTE* pzAn, AX_ELEMENT* pzBody = nullptr) const
    {
        const std::vector<AX_ELEMENT*> v = AttributesOf(pzBody == nullptr ? BodyA() : pzBody);
        return std::find(v.begin(), v.end(), reinterpret_cast<AX_ELEMENT*>(pzAn)) != v.end();
    }
    // The exchange runs per owner; this gets the owner from an annotation the test already holds.
    static mox::KxmElementOwner* Owner(_AX_ATTRIBUTE* pzAn)
    {
        mox::KxmElementOwner* pz = nullptr;
        EXPECT_EQ(0, q3_GetAnnotationOwner(pzAn, &pz));
        return pz;
    }
};

// One label-only datum fills four slots in three cells and two rows: primary alone, both slots of
// one cell, and secondary alone. That covers both entries of the slot table and the single
// deletion of a datum replaced four times.
TEST_F(DatumExchangeTest, LabelOnlyDatumsGiveWayToTheCompleteDatum)
{
    _AX_ATTRIBUTE* pzLabelA = Datum("A", false);
    _AX_ATTRIBUTE* pzCompleteA = Datum("A", true);
    _AX_ATTRIBUTE* pzCellPrimary = Cell(pzLabelA);
    _AX_ATTRIBUTE* pzCellBoth = Cell(pzLabelA, pzLabelA);
    _AX_ATTRIBUTE* pzCellThird = Cell(nullptr, pzLabelA);
    Gdt({{pzCellPrimary, pzCellBoth}, {pzCellThird}});
    ASSERT_EQ(0, q3_ExchangeGdtDataCellDatumToCompletedDatum(Owner(pzLabelA)));
    EXPECT_EQ(pzCompleteA, Primary(pzCellPrimary));
    EXPECT_EQ(pzCompleteA, Primary(pzCellBoth));
    EXPECT_EQ(pzCompleteA, Secondary(pzCellBoth));
    EXPECT_EQ(pzCompleteA, Secondary(pzCellThird));
    // The slot that was empty before must not be filled by the exchange.
    EXPECT_EQ(nullptr, Primary(pzCellThird));
    EXPECT_FALSE(Exists(pzLabelA)) << "the replaced datum is deleted once";
    EXPECT_TRUE(Exists(pzCompleteA));
}

TEST_F(DatumExchangeTest, DatumsWithoutOneCompleteMatchStay)
{
    // Each case gives the label of the datum in the cell, whether that datum has a position, and
    // the labels of further complete datums. No case may change the cell.
    struct Case {
        const char* acName;
        const char* acCellLabel;
        bool bCellComplete;
        std::vector<const char*> vCompleteLabels;
    } const azCase[] = {
        {"two complete datums of the label", "A", false, {"A", "A"}},
        {"labels match byte for byte", "a", false, {"A"}},
        {"a label that only starts alike", "A", false, {"A "}},
        {"the cell's datum is complete itself", "A", true, {"A"}},
        {"no complete datum", "A", false, {}},
    };
    // One owner for every case: each case's labels carry its own prefix.
    int iCase = 0;
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // The datums of earlier cases stay on the owner and enter the map again on later runs. The
        // prefix keeps them apart: case 0 uses "0:A", case 1 uses "1:a" and "1:A".
        const std::string strPrefix = std::to_string(iCase++) + ":";
        // In the fourth case this datum and the extra one both carry "3:A" and a position. The map
        // entry is null then, but the lookup already ends at the datum's own position.
        _AX_ATTRIBUTE* pzDatum = Datum((strPrefix + c.acCellLabel).c_str(), c.bCellComplete);
        for (const char* ac : c.vCompleteLabels)
            Datum((strPrefix + ac).c_str(), true);
        // The same datum goes into both slots so that each case checks the primary and the
        // secondary path.
        _AX_ATTRIBUTE* pzCell = Cell(pzDatum, pzDatum);
        Gdt({{pzCell}});
        ASSERT_EQ(0, q3_ExchangeGdtDataCellDatumToCompletedDatum(Owner(pzDatum)));
        EXPECT_EQ(pzDatum, Primary(pzCell));
        EXPECT_EQ(pzDatum, Secondary(pzCell));
        EXPECT_TRUE(Exists(pzDatum));
    }
}

// Separates replacing from deleting: all three labels are exchanged inside the rows of body A, but
// only "A" loses its last reference by that.
TEST_F(DatumExchangeTest, DatumsStillReferencedElsewhereAreKept)
{
    // A model whose label-only datums are shared: "A" only by data cells of
    // Gdt rows, "B" also by a data cell outside every row and "C" by a data
    // cell of body B, whose owner the exchange of body A does not see.
    _AX_ATTRIBUTE* pzLabelA = Datum("A", false);
    _AX_ATTRIBUTE* pzLabelB = Datum("B", false);
    _AX_ATTRIBUTE* pzLabelC = Datum("C", false);
    _AX_ATTRIBUTE* pzCompleteA = Datum("A", true);
    _AX_ATTRIBUTE* pzCompleteB = Datum("B", true);
    _AX_ATTRIBUTE* pzCompleteC = Datum("C", true);
    _AX_ATTRIBUTE* pzCell1 = Cell(pzLabelA, pzLabelB);
    _AX_ATTRIBUTE* pzCell2 = Cell(pzLabelB, pzLabelA);
    _AX_ATTRIBUTE* pzCell3 = Cell(pzLabelC);
    // The empty middle row must not stop the walk before the third one. pzCell2 also appears in
    // the second Gdt, where its datums are already complete and stay as they are.
    Gdt({{pzCell1}, {}, {pzCell2, pzCell3}});
    Gdt({{pzCell2}});
    // This cell belongs to no Gdt, so the exchange does not reach it and its relation to "B"
    // remains.
    _AX_ATTRIBUTE* pzLoose = Cell(pzLabelB);
    // A relation from body B to a datum of body A. It exercises the part of st_IsReferenced that
    // follows the alias to references held by another owner.
    _AX_ATTRIBUTE* pzForeign = Cell(pzLabelC, nullptr, BodyB());
    Gdt({{pzForeign}}, BodyB());

    ASSERT_EQ(0, q3_ExchangeGdtDataCellDatumToCompletedDatum(Owner(pzLabelA)));
    EXPECT_EQ(pzCompleteA, Primary(pzCell1));
    EXPECT_EQ(pzCompleteB, Secondary(pzCell1));
    EXPECT_EQ(pzCompleteB, Primary(pzCell2));
    EXPECT_EQ(pzCompleteA, Secondary(pzCell2));
    EXPECT_EQ(pzCompleteC, Primary(pzCell3));
    // Both uses of "A" were in cells of rows, so after the exchange nothing refers to it and it is
    // deleted.
    EXPECT_FALSE(Exists(pzLabelA));
    EXPECT_TRUE(Exists(pzLabelB)) << "a data cell outside the rows still refers to it";
    EXPECT_EQ(pzLabelB, Primary(pzLoose));
    EXPECT_TRUE(Exists(pzLabelC)) << "a data cell of another owner still refers to it";
    EXPECT_EQ(pzLabelC, Primary(pzForeign));

    // The other owner has no complete "C": its cell keeps the datum, which
    // the first exchange kept for it.
    ASSERT_EQ(0, q3_ExchangeGdtDataCellDatumToCompletedDatum(Owner(pzForeign)));
    EXPECT_EQ(pzLabelC, Primary(pzForeign));
    EXPECT_TRUE(Exists(pzLabelC));
}

// An attribute plug-in that refuses every relation to one element, as a
// failing object model would.
class RefuseRelationToPlugin : public vuq::KevAttributePlugin {
public:
    // Takes the element by plain pointer, which is used for comparison and never dereferenced.
    explicit RefuseRelationToPlugin(const mox::KxmElement* pzRefused) : m_pzRefused(pzRefused) {}
    bool OnUseElementReference(const ElementPtr& pzMaster, const ElementPtr& pzSlave) override
    {
        // Refuses just the one slave element and passes other relations to the base class. That
        // matters here: putting the old datum back is a relation too and has to succeed.
        if (pzSlave.Get() == m_pzRefused)
            throw KxuRuntimeErrorWithMsg("refused", __FILE__, __LINE__);
        return vuq::KevAttributePlugin::OnUseElementReference(pzMaster, pzSlave);
    }

private:
    const mox::KxmElement* m_pzRefused;
};

// When the complete datum cannot be set, the data cell gets its old datum
// back, and the old datum is not deleted.
TEST_F(DatumExchangeTest, AFailedSetPutsTheOldDatumBack)
{
    _AX_ATTRIBUTE* pzLabelA = Datum("A", false);
    _AX_ATTRIBUTE* pzCompleteA = Datum("A", true);
    // The cell is linked to its old datum before the refusing plug-in is registered, so the setup
    // runs under the normal one.
    _AX_ATTRIBUTE* pzCell = Cell(pzLabelA);
    Gdt({{pzCell}});
    mox::KxmObjectFamily* pzFamily = m_pzSession->GetObjectFamily();
    const mox::KxmRuntimeClass* pzClass = KXM_RUNTIME_CLASS(mox::KxmAttribute);
    // Holds on to the registered plug-in so that it can be registered again after the call.
    const mox::KxmObjectPluginPtr pzOld(pzFamily->GetObjectPlugin(pzClass));
    const mox::KxmObjectPluginPtr pzRefusing(new RefuseRelationToPlugin(Attr(pzCompleteA).Get()));
    pzFamily->AddObjectPlugin(pzClass, pzRefusing.Get());
    int iRc = 0;
    {
        QrvErrorLogScope zLog;
        iRc = q3_ExchangeGdtDataCellDatumToCompletedDatum(Owner(pzLabelA));
    }
    // Restored before the checks, which do not abort the test, so the reads below run with the
    // normal plug-in again.
    pzFamily->AddObjectPlugin(pzClass, pzOld.Get());
    EXPECT_NE(0, iRc);
    // The old datum was removed from the slot before the set failed, so finding it here shows that
    // it was put back.
    EXPECT_EQ(pzLabelA, Primary(pzCell));
    EXPECT_TRUE(Exists(pzLabelA));
    EXPECT_TRUE(Exists(pzCompleteA));
}

// Three Gdts with incomplete data, each passed over at a different point: no row count, a row
// whose list is broken, and a row count far too large. The call must return 0 and leave the cell
// untouched.
TEST_F(DatumExchangeTest, RowsWithoutACompleteListArePassedOver)
{
    _AX_ATTRIBUTE* pzLabel = Datum("A", false);
    _AX_ATTRIBUTE* pzComplete = Datum("A", true);
    _AX_ATTRIBUTE* pzInGap = Cell(pzLabel);
    // Without rows the row count getter reports nothing found, and the Gdt is skipped before any
    // cell list is read.
    _AX_ATTRIBUTE* pzNoRows = Gdt({});
    ASSERT_EQ(0, q3_SetGdtDataCell(pzNoRows, &pzInGap, 1, 0)); // a list but no "$gdt/rows"
    _AX_ATTRIBUTE* pzGap = Gdt({{}});
    ASSERT_EQ(0, q3_SetGdtDataCell(pzGap, &pzInGap, 1, 0));
    // The count says 2 but there is an entry for cell 0 alone, so the row counts as having no list
    // and even its existing cell is not exchanged.
    Attr(pzGap)->SetIntegerProperty("$gdt/data-cell/00/n", 2); // cell 1 missing
    _AX_ATTRIBUTE* pzHuge = Gdt({});
    // The loop stops after 100 rows here, and none of them has a list.
    Attr(pzHuge)->SetIntegerProperty("$gdt/rows", 100000); // more rows than a Gdt indexes
    ASSERT_EQ(0, q3_ExchangeGdtDataCellDatumToCompletedDatum(Owner(pzLabel)));
    // The label has a complete match, so an exchange would have been possible; the datum stays
    // because no usable row leads to the cell.
    EXPECT_EQ(pzLabel, Primary(pzInGap));
    EXPECT_TRUE(Exists(pzLabel));
    EXPECT_TRUE(Exists(pzComplete));
}

TEST_F(DatumExchangeTest, OwnersWithoutWorkAndBadOwners)
{
    // A note is neither Gdt nor datum. With nothing to exchange the result is 0, not an error.
    ASSERT_EQ(0, q3_ExchangeGdtDataCellDatumToCompletedDatum(Owner(NewAnnotation(KEL_AN_NOTE))));
    QrvErrorLogScope zLog;
    // The null check fails inside the guard, which turns it into 99.
    EXPECT_EQ(99, q3_ExchangeGdtDataCellDatumToCompletedDatum(nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzAttrOwner"));
    // A row entry that is no data cell fails the datum getter: 30.
    _AX_ATTRIBUTE* pzGdt = Gdt({{}});
    // Writes the properties directly to place a note as cell 0 of row 0; the count that follows
    // makes the list complete, so the row is read and the note reaches the slot getters.
    Attr(pzGdt)->InsertElementProperty("$gdt/data-cell/00/00",
                                       mox::KxmSmartPtr<mox::KxmElement>(Attr(NewAnnotation(KEL_AN_NOTE))));
    Attr(pzGdt)->SetIntegerProperty("$gdt/data-cell/00/n", 1);
    // The primary slot is tried first, so its get code 30 is returned and the secondary slot is
    // not reached.
    EXPECT_EQ(30, q3_ExchangeGdtDataCellDatumToCompletedDatum(Owner(pzGdt)));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_ExchangeGdtDataCellDatumToCompletedDatum", "q3_GetDataCellPrimaryDatum"));
}

// Puts a full set of label-only datum, complete datum, cell and Gdt on each of two bodies. One
// call must handle both, each with the datums of its own body.
TEST_F(DatumExchangeTest, TheModelExchangeVisitsEveryOwner)
{
    _AX_ATTRIBUTE* pzLabelA = Datum("A", false, BodyA());
    _AX_ATTRIBUTE* pzCompleteA = Datum("A", true, BodyA());
    _AX_ATTRIBUTE* pzCellA = Cell(pzLabelA);
    Gdt({{pzCellA}});
    _AX_ATTRIBUTE* pzLabelB = Datum("B", false, BodyB());
    _AX_ATTRIBUTE* pzCompleteB = Datum("B", true, BodyB());
    _AX_ATTRIBUTE* pzCellB = Cell(pzLabelB, nullptr, BodyB());
    Gdt({{pzCellB}}, BodyB());
    ASSERT_EQ(0, q3_ExchangeGdtDataCellDatumToCompleteDatumInModel());
    EXPECT_EQ(pzCompleteA, Primary(pzCellA));
    EXPECT_EQ(pzCompleteB, Primary(pzCellB));
    // The deletion step runs for both owners as well, so both label-only datums are gone.
    EXPECT_FALSE(Exists(pzLabelA));
    EXPECT_FALSE(Exists(pzLabelB, BodyB()));
}

} // namespace

namespace {

// A format-3 model of its own: one component with one comp rep, holding
// annotations made directly on the rep.
struct RepModel {
    // Declared ahead of pzRep: members are destroyed in reverse order, so the rep pointer is
    // released before the session pointer.
    mox::KxmModelSessionPtr pzSession = QrvNewMoxSession();
    mox::KxmCompRepPtr pzRep;

    RepModel()
    {
        const mox::KxmComponentPtr pzComponent = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
        pzRep = mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
        pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    }
    // Stores a name with the annotation. Pointers mean nothing in the second model, so the name is
    // what Find uses to recognise the annotation after reading back.
    _AX_ATTRIBUTE* Create(int32_t iKind, const char* acName)
    {
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = pzRep->CreateAttribute();
        pz->SetAttributeType(KEL_AN_ATTRIBUTE_TYPE);
        pz->SetIntegerProperty("$ann/typeof", iKind);
        pz->SetTextProperty("$ann/feature-name", acName);
        return reinterpret_cast<_AX_ATTRIBUTE*>(vuq::KelElementCast::GetQox2Attribute(pz));
    }
    // Returns the first annotation with the name, so names must differ within a model. The result
    // is null if none matches.
    _AX_ATTRIBUTE* Find(const std::string& strName) const
    {
        std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> v;
        pzRep->GetAllAttributeOfType(KEL_AN_ATTRIBUTE_TYPE, &v);
        for (const auto& pz : v) {
            std::string str;
            if (pz->GetTextProperty("$ann/feature-name", &str) && str == strName)
                return reinterpret_cast<_AX_ATTRIBUTE*>(vuq::KelElementCast::GetQox2Attribute(pz));
        }
        return nullptr;
    }
};

// Fills a frame in one model, copies it through a file into a second and compares values and
// relations there. Relations are checked by pointer against the annotations found in the second
// model, so a link to a wrong object fails.
TEST(AnnotationGdtFileTest, AFrameWithDataCellsAndDatumsReadsBackFromANeutralFile)
{
    RepModel zFirst;
    _AX_ATTRIBUTE* pzGdt = zFirst.Create(KEL_AN_GDT, "frame");
    _AX_ATTRIBUTE* pzCell = zFirst.Create(KEL_AN_DATA_CELL, "cell");
    _AX_ATTRIBUTE* pzIndicatorCell = zFirst.Create(KEL_AN_DATA_CELL, "indicator cell");
    _AX_ATTRIBUTE* pzDatumA = zFirst.Create(KEL_AN_DATUM, "A");
    _AX_ATTRIBUTE* pzDatumB = zFirst.Create(KEL_AN_DATUM, "B");
    // Used by both the frame and datum "A"; both links must lead to the same leader after reading.
    _AX_ATTRIBUTE* pzLeader = zFirst.Create(KEL_AN_LEADER, "leader");
    _AX_ATTRIBUTE* pzCsys = zFirst.Create(KEL_AN_REF_PLANE, "csys");
    // Row 1 is filled and row 0 left alone, so the row index has to survive the file. The row
    // count read back is 1 + 1 = 2.
    ASSERT_EQ(0, q3_SetGdtType(pzGdt, 6, 1));
    ASSERT_EQ(0, q3_SetGdtValue(pzGdt, 0.025, 1));
    // Two bytes outside ASCII, which checks that the text encoding survives the file unchanged.
    ASSERT_EQ(0, q3_SetGdtPrefix(pzGdt, "\xc3\x98", 1));
    // The highest data index used in row 1 is 3, hence the 4 data fields expected below.
    ASSERT_EQ(0, q3_SetGdtColSpan(pzGdt, 2, 1, 3));
    // Indicator index 0 of row 1 is the highest one used, so the indicator count read back is 1.
    ASSERT_EQ(0, q3_SetGdtIndicatorSymbolType(pzGdt, 4, 1, 0));
    ASSERT_EQ(0, q3_SetGdtUpperString(pzGdt, "2x"));
    ASSERT_EQ(0, q3_SetGdtLeader(pzGdt, &pzLeader, 1));
    ASSERT_EQ(0, q3_SetGdtDataCell(pzGdt, &pzCell, 1, 1));
    ASSERT_EQ(0, q3_SetGdtIndicatorDataCell(pzGdt, pzIndicatorCell, 1, 0));
    ASSERT_EQ(0, q3_SetGdtReferenceCsys(pzGdt, pzCsys, 1));
    ASSERT_EQ(0, q3_SetDataCellPrimaryDatum(pzCell, pzDatumA));
    ASSERT_EQ(0, q3_SetDataCellSecondaryDatum(pzCell, pzDatumB));
    ASSERT_EQ(0, q3_SetDataCellPrimaryModifier(pzCell, 3));
    ASSERT_EQ(0, q3_SetDatumLabelString(pzDatumA, "A"));
    ASSERT_EQ(0, q3_SetDatumFrame(pzDatumA, 2));
    ASSERT_EQ(0, q3_SetDatumLeader(pzDatumA, &pzLeader, 1));

    // A separate session with an empty rep, so whatever Find returns from it has come through the
    // file.
    RepModel zSecond;
    EXPECT_EQ(0, anntest::CopyRepThroughQox3(zFirst.pzRep, zSecond.pzSession, zSecond.pzRep, "gdt.rep_xml"));

    // From here these three pointers stand for annotations of the second model. pzDatumB, pzLeader
    // and pzCsys still belong to the first, which is why later checks look those up by name.
    pzGdt = zSecond.Find("frame");
    pzCell = zSecond.Find("cell");
    pzDatumA = zSecond.Find("A");
    // Fatal checks, since the getters below are called with these pointers.
    ASSERT_NE(nullptr, pzGdt);
    ASSERT_NE(nullptr, pzCell);
    ASSERT_NE(nullptr, pzDatumA);
    int32_t i = 0;
    double d = 0;
    int32_t bOK = 0;
    ASSERT_EQ(0, q3_GetGdtType(pzGdt, &i, 1, &bOK));
    EXPECT_EQ(6, i);
    ASSERT_EQ(0, q3_GetGdtValue(pzGdt, &d, 1, &bOK));
    // An exact comparison: the file has to carry enough digits to give back the same double.
    EXPECT_EQ(0.025, d);
    ASSERT_EQ(0, q3_GetGdtNumRows(pzGdt, &i, &bOK));
    EXPECT_EQ(2, i);
    ASSERT_EQ(0, q3_GetGdtNumData(pzGdt, &i, 1, &bOK));
    EXPECT_EQ(4, i);
    ASSERT_EQ(0, q3_GetGdtNumIndicators(pzGdt, &i, 1, &bOK));
    EXPECT_EQ(1, i);
    char* pc = nullptr;
    ASSERT_EQ(0, q3_GetGdtPrefix(pzGdt, &pc, &i, 1, &bOK));
    EXPECT_EQ("\xc3\x98", anntest::TakeText(pc));
    _AX_ATTRIBUTE** ppz = nullptr;
    ASSERT_EQ(0, q3_GetGdtDataCell(pzGdt, &ppz, &i, 1, &bOK));
    // Fatal because the array and its count have no meaning unless the list was found.
    ASSERT_EQ(1, bOK);
    EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{pzCell}, anntest::TakeArray(ppz, i));
    _AX_ATTRIBUTE* pz = nullptr;
    ASSERT_EQ(0, q3_GetGdtIndicatorDataCell(pzGdt, &pz, 1, 0, &bOK));
    // The indicator's cell is a different annotation from the row's data cell, so mixing up the
    // two kinds of link would show here.
    EXPECT_EQ(zSecond.Find("indicator cell"), pz);
    ASSERT_EQ(0, q3_GetGdtReferenceCsys(pzGdt, &pz, 1, &bOK));
    EXPECT_EQ(zSecond.Find("csys"), pz);
    ASSERT_EQ(0, q3_GetGdtLeader(pzGdt, &ppz, &i, &bOK));
    EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{zSecond.Find("leader")}, anntest::TakeArray(ppz, i));
    ASSERT_EQ(0, q3_GetDataCellPrimaryDatum(pzCell, &pz, &bOK));
    EXPECT_EQ(pzDatumA, pz);
    ASSERT_EQ(0, q3_GetDataCellSecondaryDatum(pzCell, &pz, &bOK));
    EXPECT_EQ(zSecond.Find("B"), pz);
    ASSERT_EQ(0, q3_GetDataCellPrimaryModifier(pzCell, &i, &bOK));
    EXPECT_EQ(3, i);
    ASSERT_EQ(0, q3_GetDatumLabelString(pzDatumA, &pc, &i, &bOK));
    EXPECT_EQ("A", anntest::TakeText(pc));
    ASSERT_EQ(0, q3_GetDatumFrame(pzDatumA, &i, &bOK));
    EXPECT_EQ(2, i);
    ASSERT_EQ(0, q3_GetDatumLeader(pzDatumA, &ppz, &i, &bOK));
    EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{zSecond.Find("leader")}, anntest::TakeArray(ppz, i));
}

} // namespace
