// Creation, copy and completeness of annotations: every kind is created,
// copied with its relations, written to a neutral file and read back.
#include "vuq_element/annotation/KelAnnotationCreate.h"

#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/annotation/KelAnnotationTestSupport.h"
#include "vuq_element/annotation/KelEnumComponentType.h"

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmPropertyValue.h"

#include "testing/ErrorLogScope.h"
#include "testing/SessionArchive.h"
#include "testing/TestDir.h"

#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mox::KxmAttribute;
using mox::KxmSmartPtr;

// One annotation kind as the tests loop over it: the name labels failures, the code is what gets
// stored.
struct KindRow {
    const char* acName;
    int32_t iKind;
};

// The .def file is expanded with a macro that keeps the name and code of each kind, so a kind
// added there is tested here without further work. The row order matters: the file test finds the
// row of an annotation from its position.
const KindRow s_azKind[] = {
#define KEL_ANN_KIND(Name, ENUM_NAME, iCode) {#Name, iCode},
#include "vuq_element/annotation/KelAnnotationKinds.def"
};

// A format-3 model of its own: one component with one comp rep.
struct RepModel {
    mox::KxmModelSessionPtr pzSession;
    mox::KxmCompRepPtr pzRep;

    // The rep is made through the session's own object family and then added to the component's
    // scope, which puts it in the model that is written to a file later.
    RepModel()
    {
        pzSession = QrvNewMoxSession();
        const mox::KxmComponentPtr pzComponent = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
        pzRep = mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
        pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    }
    // Picks by attribute type, so a plain attribute in the same rep is not in the list. The file
    // test relies on the list following the order of creation.
    std::vector<KxmSmartPtr<KxmAttribute>> Annotations() const
    {
        std::vector<KxmSmartPtr<KxmAttribute>> v;
        pzRep->GetAllAttributeOfType(KEL_AN_ATTRIBUTE_TYPE, &v);
        return v;
    }
};

// Goes from the attribute to the legacy handle that the q3_ functions take. The tests compare such
// handles by address, so one attribute has to give the same handle each time.
_AX_ATTRIBUTE* HandleOf(const KxmSmartPtr<KxmAttribute>& pz)
{
    return reinterpret_cast<_AX_ATTRIBUTE*>(vuq::KelElementCast::GetQox2Attribute(pz));
}

// What an attribute holds, as text: its type, every stored value with its
// type word, and for every relation key the related attributes by type,
// kind and feature name (comparable across models).
std::map<std::string, std::string> Fingerprint(const KxmSmartPtr<KxmAttribute>& pzAttr)
{
    std::map<std::string, std::string> map;
    map["(type)"] = std::to_string(pzAttr->GetAttributeType());
    mox::KxmPropertyKeySet setKeys;
    pzAttr->CollectAllStoredPropertyKey(&setKeys);
    for (const mox::KxmPropertyKey& key : setKeys) {
        const mox::KxmPropertyValue* pValue = pzAttr->GetProperty(key);
        std::ostringstream os;
        // Seventeen significant digits tell any two different doubles apart, so a change in the
        // last bit of a value like 0.1 * code shows up in the text.
        os.precision(17);
        // With the type word in front, the same number stored under another type gives another
        // text.
        os << pValue->GetEnumPropertyType().GetValue() << ':';
        switch (pValue->GetPropertyMajorType()) {
        case mox::KXM_PROPTYPE_TEXT:
            os << KxuString(pValue->GetText()).GetString();
            break;
        case mox::KXM_PROPTYPE_INTEGER:
            os << pValue->GetInteger();
            break;
        case mox::KXM_PROPTYPE_FLOATING_POINT:
            os << pValue->GetFloatingPoint();
            break;
        case mox::KXM_PROPTYPE_FLOATING_POINT_3:
            for (int i = 0; i < 3; ++i)
                os << pValue->GetFloatingPoint3()[i] << ' ';
            break;
        case mox::KXM_PROPTYPE_TRANSFORMATION:
            for (int i = 0; i < 16; ++i)
                os << pValue->GetTransformation()[i] << ' ';
            break;
        case mox::KXM_PROPTYPE_FLOATING_ARRAY:
            for (uint32_t i = 0; i < pValue->GetFloatingPointArrayCount(); ++i)
                os << pValue->GetFloatingPointArray()[i] << ' ';
            break;
        // For the remaining types only the presence and the type word are compared, not the value.
        default:
            os << "(value)";
        }
        map[key.GetText()] = os.str();
    }
    std::set<std::string> setRelationKeys;
    pzAttr->CollectAllMasterListKey(setRelationKeys);
    for (const std::string& strKey : setRelationKeys) {
        // The related elements stay in list order and are not sorted, so a copy or a file that
        // reorders a list is noticed.
        std::vector<mox::KxmElementPtr> vpz;
        pzAttr->GetElementPropertyAsElement(strKey.c_str(), nullptr, &vpz);
        std::string str = "relations:";
        for (const mox::KxmElementPtr& pz : vpz) {
            KxmSmartPtr<KxmAttribute> pzRelated;
            // An element that is no attribute has no type, kind or name to show and counts by its
            // place in the list only.
            if (!pz.DynamicCast(pzRelated)) {
                str += " element";
                continue;
            }
            // Each related attribute is written as type/kind/name, so the shared text property
            // appears as 30001, its kind code and "shared font". Addresses are left out because
            // they differ between models.
            int32_t iKind = -1;
            pzRelated->GetIntegerProperty("$ann/typeof", &iKind);
            std::string strName;
            pzRelated->GetTextProperty("$ann/feature-name", &strName);
            str += " " + std::to_string(pzRelated->GetAttributeType()) + "/" + std::to_string(iKind) + "/" + strName;
        }
        map[strKey] = str;
    }
    return map;
}

// A copy is a new element with a persistent id of its own.
std::map<std::string, std::string> WithoutId(std::map<std::string, std::string> map)
{
    map.erase("$PersistId");
    return map;
}

class AnnotationCreateTest : public anntest::AnnotationFixture {
protected:
    // The base set-up runs first because m_pzModel is used right after it. The id 123 is what
    // q3_CreateAnnotation3 then stores under "$ann/orgcad", and the tests look for that number.
    void SetUp() override
    {
        AnnotationFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 123));
    }
    // The annotations of the format-3 owner behind a legacy owner.
    static std::vector<_AX_ATTRIBUTE*> AnnotationsOf(AX_ELEMENT* pzOwner)
    {
        KxmSmartPtr<mox::KxmElementOwner> pzOwner3;
        // A failed lookup is recorded as a test failure, and the null check below then yields an
        // empty list instead of a crash.
        EXPECT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(pzOwner, &pzOwner3));
        std::vector<KxmSmartPtr<KxmAttribute>> vpz;
        if (!pzOwner3.IsNull())
            pzOwner3->GetAllAttributeOfType(KEL_AN_ATTRIBUTE_TYPE, &vpz);
        std::vector<_AX_ATTRIBUTE*> v;
        for (const auto& pz : vpz)
            v.push_back(HandleOf(pz));
        return v;
    }
};

// Builds one source and one copy for each kind in a first model, takes a fingerprint of both,
// sends the whole rep through an XML file into a second model and compares by position. The
// creation order in the first model is therefore part of the test.
TEST_F(AnnotationCreateTest, EveryKindIsCreatedCopiedWrittenAndReadBackUnchanged)
{
    RepModel zFirst;
    // What the annotations relate to: a plain attribute and a text property.
    const KxmSmartPtr<KxmAttribute> pzTarget = zFirst.pzRep->CreateAttribute();
    // Type 1000 is not the annotation type, so this attribute is missing from Annotations() and
    // does not count in the size check after reading.
    pzTarget->SetAttributeType(1000);
    pzTarget->SetTextProperty("$ann/feature-name", "target");
    _AX_ATTRIBUTE* pzTextProp = nullptr;
    // The text property and the symbol are made before the loop and so take places 0 and 1 among
    // the annotations; the results of the loop start at place 2.
    ASSERT_EQ(0, q3_CreateAnnotation3(KEL_AN_TEXT_PROP, zFirst.pzRep.Get(), &pzTextProp));
    ASSERT_EQ(0, q3_SetAnnFeatureName(pzTextProp, "shared font"));
    _AX_ATTRIBUTE* pzSymbol = nullptr;
    ASSERT_EQ(0, q3_CreateAnnotation3(KEL_AN_TERM_SYMBOL, zFirst.pzRep.Get(), &pzSymbol));
    ASSERT_EQ(0, q3_SetAnnFeatureName(pzSymbol, "arrow"));

    std::vector<std::map<std::string, std::string>> vmapWritten;
    for (const KindRow& zRow : s_azKind) {
        SCOPED_TRACE(zRow.acName);
        _AX_ATTRIBUTE* pzAn = nullptr;
        ASSERT_EQ(0, q3_CreateAnnotation3(static_cast<KelAnType>(zRow.iKind), zFirst.pzRep.Get(), &pzAn));
        ASSERT_NE(nullptr, pzAn);
        KelAnType eKind = KEL_AN_ANY;
        int32_t bYes = 0;
        ASSERT_EQ(0, q3_IsAnnotation(pzAn, &eKind, &bYes));
        EXPECT_EQ(1, bYes);
        EXPECT_EQ(zRow.iKind, eKind);
        EXPECT_EQ(KEL_AN_ATTRIBUTE_TYPE, Attr(pzAn)->GetAttributeType());

        // Coordinates that depend on the kind make a mix-up between annotations visible: a code of
        // 101 would give 50.5, -2 and 1e-9.
        const double adXyz[] = {zRow.iKind * 0.5, -2, 1e-9};
        // The ampersand and angle brackets have a meaning in XML and must come back from the file
        // as plain text.
        ASSERT_EQ(0, q3_SetAnnFeatureName(pzAn, (std::string(zRow.acName) + " & <co>").c_str()));
        ASSERT_EQ(0, q3_SetAnnXYZ(pzAn, adXyz));
        ASSERT_EQ(0, q3_SetAnnLayerNum(pzAn, zRow.iKind));
        ASSERT_EQ(0, q3_SetAnnOrientation(pzAn, 0.1 * zRow.iKind));
        // Leaves a warning record beside the name, whose key is looked for below, so that copy and
        // file are also tested with warnings.
        ASSERT_EQ(0, q3_SetAnnFeatureNameWarning(pzAn, KEL_ANN_WARNING_READER, 1, "cut short"));
        mox::KxmElement* apzTarget[] = {pzTarget.Get()};
        ASSERT_EQ(0, q3_SetAnnRelElem3(pzAn, apzTarget, 1));
        ASSERT_EQ(0, q3_SetAnnStack(pzAn, &pzTextProp, 1));
        // Only kinds from the first composite code upwards are given a text property here.
        if (zRow.iKind >= KEL_AN_FIRST_COMPOSITE) {
            ASSERT_EQ(0, q3_SetAnnTextProp(pzAn, pzTextProp));
        }
        // Values of the kind's own, with their stored type words.
        const double adPoints[] = {0, 0, 1.5, -2, 3, 1e-7};
        // A 4x4 matrix with no rotation and the shift 10, 20, 30.5 at indices 3, 7 and 11, the
        // last column when read row by row.
        const double adMatrix[] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30.5, 0, 0, 0, 1};
        switch (zRow.iKind) {
        case KEL_AN_LEADER:
        case KEL_AN_POLYLINE:
        case KEL_AN_WITNESS:
            // The count is in numbers, not points: 6 stands for two points of three coordinates.
            ASSERT_EQ(0, q3_SetLeaderPoints(pzAn, adPoints, 6));
            // Starts inside the same array and takes the three values 1.5, -2 and 3.
            ASSERT_EQ(0, q3_SetLeaderInterruption(pzAn, adPoints + 2, 3));
            ASSERT_EQ(0, q3_SetLeaderAnchorPosition(pzAn, adPoints + 3));
            ASSERT_EQ(0, q3_SetWitnessFunnelHeight(pzAn, 0.75));
        {
            // Two of the three calls below are meant to fail, so their errors are collected in a
            // log scope of their own.
            QrvErrorLogScope zLog;
            const int iHeads = q3_SetLeaderTermSymbolHead(pzAn, pzSymbol) +
                               q3_SetPolylineTermSymbolHead(pzAn, pzSymbol) +
                               q3_SetWitnessTermSymbolHead(pzAn, pzSymbol);
            // The three return codes are added up: the matching setter gives 0 and the two others
            // 10 each, so 20 is expected for each of the three line kinds.
            EXPECT_EQ(2 * KEL_ANN_RC_INVALID, iHeads) << "only the kind's own setter relates";
            break;
        }
        case KEL_AN_TEXT:
            // Non-ASCII bytes and angle brackets together test both the encoding and the escaping
            // of the text.
            ASSERT_EQ(0, q3_SetTextString(pzAn, "\xc3\xb8 2.5 <H7>"));
            ASSERT_EQ(0, q3_SetTextFrame(pzAn, 3));
            break;
        case KEL_AN_TEXT_PROP:
            ASSERT_EQ(0, q3_SetTextPropFontName(pzAn, "Mincho"));
            ASSERT_EQ(0, q3_SetTextPropFontSize(pzAn, 3.5));
            break;
        case KEL_AN_TERM_SYMBOL:
            ASSERT_EQ(0, q3_SetTermSymbolType(pzAn, 12));
            break;
        case KEL_AN_NOTE:
            ASSERT_EQ(0, q3_SetNoteCoordinateSystemTransform(pzAn, adMatrix));
            break;
        case KEL_AN_NOT_SUPPORTED:
            ASSERT_EQ(0, q3_SetNotSupportedDescription(pzAn, ""));
            break;
        default:
            break;
        }
        // Locked before the fingerprint is taken, so the lock record is among the things the copy
        // and the file have to reproduce.
        ASSERT_EQ(0, q3_LockAnnotationWarning(pzAn));

        // Taken before the copy is made, which lets the same map serve as the expected value for
        // the copy and as proof that copying left the source alone.
        const auto mapSource = Fingerprint(Attr(pzAn));
        _AX_ATTRIBUTE* pzCopy = nullptr;
        ASSERT_EQ(0, q3_CopyOneAnnotationAndRelations(pzAn, zFirst.pzRep.Get(), &pzCopy));
        ASSERT_NE(nullptr, pzCopy);
        EXPECT_NE(pzAn, pzCopy);
        EXPECT_EQ(WithoutId(mapSource), WithoutId(Fingerprint(Attr(pzCopy)))) << "the copy holds what the source holds";
        // The id is left out of the comparison above and checked here on its own: it has to
        // differ.
        EXPECT_NE(mapSource.at("$PersistId"), Fingerprint(Attr(pzCopy)).at("$PersistId"));
        EXPECT_EQ(mapSource, Fingerprint(Attr(pzAn))) << "the source is unchanged";
        // Equal fingerprints would also result if both sides lacked these entries, so relation,
        // lock and warning are each shown to be present.
        EXPECT_EQ(1u, mapSource.count("$ann/relelm"));
        EXPECT_EQ(1u, mapSource.count("$ann/warning-lock"));
        EXPECT_EQ(1u, mapSource.count("$ann/feature-name/$wrn/reader/stat"));
        // Source and copy are pushed in the order they were created, so entries 2k and 2k + 1 both
        // belong to row k of s_azKind.
        vmapWritten.push_back(mapSource);
        vmapWritten.push_back(Fingerprint(Attr(pzCopy)));
    }
    // The text property a stack holds does not hold the copies.
    EXPECT_TRUE(RelatedUnder(pzTextProp, "$ann/stack").empty());

    // Starts with an empty rep, so whatever it holds afterwards came from the file.
    RepModel zSecond;
    EXPECT_EQ(0, anntest::CopyRepThroughQox3(zFirst.pzRep, zSecond.pzSession, zSecond.pzRep, "annotations.rep_xml"));
    const std::vector<KxmSmartPtr<KxmAttribute>> vpzRead = zSecond.Annotations();
    // For n kinds there are 2n annotations from the loop plus the text property and the symbol. It
    // is an ASSERT because the loop below indexes vpzRead up to this size.
    ASSERT_EQ(vmapWritten.size() + 2, vpzRead.size()) << "every annotation and its copy, and the shared ones";
    for (size_t i = 0; i < vmapWritten.size(); ++i) {
        // Two entries share a row: i = 4 and i = 5 both name row 2.
        SCOPED_TRACE(s_azKind[i / 2].acName);
        // The full map is compared here, "$PersistId" included, so the ids have to survive the
        // file as well. The offset 2 skips the two shared annotations.
        EXPECT_EQ(vmapWritten[i], Fingerprint(vpzRead[i + 2]));
        // And through the getters.
        _AX_ATTRIBUTE* pzRead = HandleOf(vpzRead[i + 2]);
        KelAnType eKind = KEL_AN_ANY;
        int32_t bYes = 0;
        ASSERT_EQ(0, q3_IsAnnotation(pzRead, &eKind, &bYes));
        EXPECT_EQ(s_azKind[i / 2].iKind, eKind);
        int32_t iCadId = 0;
        // The id comes back from the file, not from the model that is current while reading; both
        // the found flag and the number are checked.
        ASSERT_EQ(0, q3_GetAnnOrgCadId(pzRead, &iCadId, &bYes));
        EXPECT_EQ(1, bYes);
        EXPECT_EQ(123, iCadId);
        char* pcVersion = nullptr;
        int32_t nLength = 0;
        ASSERT_EQ(0, q3_GetAnnQoxVersion(pzRead, &pcVersion, &nLength, &bYes));
        EXPECT_EQ("3.0", anntest::TakeText(pcVersion));
        _AX_ATTRIBUTE** apzStack = nullptr;
        ASSERT_EQ(0, q3_GetAnnStack(pzRead, &apzStack, &nLength, &bYes));
        const std::vector<_AX_ATTRIBUTE*> vpzStack = anntest::TakeArray(apzStack, nLength);
        // The stack has to lead to the text property that was read into the second model at place
        // 0, not to the one in the first model.
        EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{HandleOf(vpzRead[0])}, vpzStack);
    }
}


TEST_F(AnnotationCreateTest, AnyKindCodeIsStoredAndTheRecordIsStarted)
{
    RepModel zModel;
    // 0 and -3 belong to neither group, while 500 is a composite code that has no kind of its own.
    // All three have to be stored as given, since creation does not check the kind.
    for (int32_t iKind : {0, 500, -3}) {
        SCOPED_TRACE(iKind);
        _AX_ATTRIBUTE* pzAn = nullptr;
        ASSERT_EQ(0, q3_CreateAnnotation3(static_cast<KelAnType>(iKind), zModel.pzRep.Get(), &pzAn));
        KelAnType eKind = KEL_AN_ANY;
        int32_t bYes = 0;
        ASSERT_EQ(0, q3_IsAnnotation(pzAn, &eKind, &bYes));
        EXPECT_EQ(1, bYes);
        EXPECT_EQ(iKind, eKind);
        // Starting at -1 shows that each call really wrote its answer, as -1 equals neither 0 nor
        // 1.
        int32_t bElement = -1, bComposite = -1;
        ASSERT_EQ(0, q3_IsAnTypeElement(eKind, &bElement));
        ASSERT_EQ(0, q3_IsAnTypeComposite(eKind, &bComposite));
        EXPECT_EQ(0, bElement);
        // Of the three codes only 500 counts as composite.
        EXPECT_EQ(iKind == 500 ? 1 : 0, bComposite);
        EXPECT_EQ(123, IntAt(pzAn, "$ann/orgcad"));
        std::string strVersion;
        EXPECT_TRUE(Attr(pzAn)->GetTextProperty("$ann/qox-version", &strVersion));
        EXPECT_EQ("3.0", strVersion);
    }
}

// Creates under a body and under the model, looks for the result through the format-3 owner behind
// each, then tries an owner that has none and the null arguments.
TEST_F(AnnotationCreateTest, LegacyOwnersMapToTheirAttributeOwners)
{
    const struct {
        const char* acName;
        AX_ELEMENT* pzOwner;
    } azCase[] = {{"body", BodyA()}, {"model", Model()}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzOwner = c.pzOwner;
        // The count is compared with the one before the call, so annotations already under the
        // owner do no harm; the new one has to be the last.
        const size_t nBefore = AnnotationsOf(pzOwner).size();
        _AX_ATTRIBUTE* pzAn = nullptr;
        ASSERT_EQ(0, q3_CreateAnnotation(KEL_AN_GDT, pzOwner, &pzAn));
        const std::vector<_AX_ATTRIBUTE*> vpzAfter = AnnotationsOf(pzOwner);
        ASSERT_EQ(nBefore + 1, vpzAfter.size());
        EXPECT_EQ(pzAn, vpzAfter.back());
        int32_t bYes = 0;
        ASSERT_EQ(0, q3_IsAnnGdt(pzAn, &bYes));
        EXPECT_EQ(1, bYes);
    }
    QrvErrorLogScope zLog;
    // The output starts with a non-null address that is only a marker. The null expected after the
    // failed call then proves that the function cleared it.
    _AX_ATTRIBUTE* pzAn = reinterpret_cast<_AX_ATTRIBUTE*>(BodyA());
    EXPECT_EQ(5, q3_CreateAnnotation(KEL_AN_GDT, reinterpret_cast<AX_ELEMENT*>(m_zCubeA.vFace[0]), &pzAn))
        << "a face holds no attributes of its own";
    EXPECT_EQ(nullptr, pzAn);
    EXPECT_TRUE(zLog.Has("q3_CreateAnnotation", "ax_GetAttrOwnerQox3AttributeOwner"));
    // Each of these calls has one null argument, and each gives 99 instead of a more specific
    // code.
    EXPECT_EQ(99, q3_CreateAnnotation(KEL_AN_GDT, nullptr, &pzAn));
    EXPECT_EQ(99, q3_CreateAnnotation(KEL_AN_GDT, BodyA(), nullptr));
    EXPECT_EQ(99, q3_CreateAnnotation3(KEL_AN_GDT, nullptr, &pzAn));
}

// A creation that fails after the attribute was made takes it away again
// and hands out no handle (it used to leave a half-made annotation behind).
TEST_F(AnnotationCreateTest, AFailedCreationLeavesNothingBehind)
{
    RepModel zModel;
    // Remembered so that it can be put back; the tests share this global setting with the fixture.
    _AX_MODEL* pzCurrent = ax_GetModel();
    ax_SetModel(nullptr); // no model to take the original CAD id from
    _AX_ATTRIBUTE* pzAn = reinterpret_cast<_AX_ATTRIBUTE*>(BodyA());
    QrvErrorLogScope zLog;
    const int iRc3 = q3_CreateAnnotation3(KEL_AN_NOTE, zModel.pzRep.Get(), &pzAn);
    _AX_ATTRIBUTE* pzLegacy = pzAn = reinterpret_cast<_AX_ATTRIBUTE*>(BodyA());
    // Counted before and after the call under the same conditions, with no current model, so the
    // call is the only thing that can change the number.
    const size_t nBodyBefore = AnnotationsOf(BodyA()).size();
    const int iRc = q3_CreateAnnotation(KEL_AN_NOTE, BodyA(), &pzLegacy);
    const size_t nBodyAfter = AnnotationsOf(BodyA()).size();
    // The model is put back before the results are checked, so the checks and the fixture's
    // tear-down find the model they started with.
    ax_SetModel(pzCurrent);
    EXPECT_EQ(10, iRc3);
    EXPECT_TRUE(zLog.Has("q3_CreateAnnotation3", "ax_GetModelOrgCadId"));
    EXPECT_TRUE(zModel.Annotations().empty());
    // Annotations() filters by type and would miss an attribute whose type was never set. This
    // asks for any attribute at all.
    EXPECT_EQ(nullptr, zModel.pzRep->GetFirstAttribute().Get());
    EXPECT_EQ(10, iRc);
    EXPECT_EQ(nullptr, pzLegacy);
    EXPECT_EQ(nBodyBefore, nBodyAfter);
}

// Checks that a copied list keeps its order, that a relation pointing to the source is not
// repeated for the copy, and that a refused call adds nothing to the rep.
TEST_F(AnnotationCreateTest, CopiesKeepTheOrderOfListsAndRefuseBadArguments)
{
    RepModel zModel;
    // Uses EXPECT because the ASSERT macros return without a value and cannot be used in a lambda
    // that returns a handle.
    auto make = [&](KelAnType eKind) {
        _AX_ATTRIBUTE* pz = nullptr;
        EXPECT_EQ(0, q3_CreateAnnotation3(eKind, zModel.pzRep.Get(), &pz));
        return pz;
    };
    _AX_ATTRIBUTE* pzNote = make(KEL_AN_NOTE);
    // The entries of a braced list are evaluated from left to right, so the leaders are created in
    // the order in which the note lists them.
    _AX_ATTRIBUTE* apzLeader[] = {make(KEL_AN_LEADER), make(KEL_AN_LEADER), make(KEL_AN_LEADER)};
    ASSERT_EQ(0, q3_SetNoteLeader(pzNote, apzLeader, 3));
    _AX_ATTRIBUTE* pzOther = make(KEL_AN_NOTE);
    // Here the note is on the related side. Copying it must leave this stack with the note alone.
    ASSERT_EQ(0, q3_SetAnnStack(pzOther, &pzNote, 1));

    _AX_ATTRIBUTE* pzCopy = nullptr;
    ASSERT_EQ(0, q3_CopyOneAnnotationAndRelations(pzNote, zModel.pzRep.Get(), &pzCopy));
    // Compares the handles themselves, so the copy has to point to the same three leaders in the
    // same order, not to copies of them.
    EXPECT_EQ(RelatedUnder(pzNote, "$note/leader"), RelatedUnder(pzCopy, "$note/leader"));
    EXPECT_EQ(3u, RelatedUnder(pzCopy, "$note/leader").size());
    EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{pzNote}, RelatedUnder(pzOther, "$ann/stack"))
        << "the stack that holds the source does not hold the copy";

    QrvErrorLogScope zLog;
    const size_t nBefore = zModel.Annotations().size();
    // Each round sets a different one of the three arguments to null and leaves the other two
    // valid.
    for (int iCase = 0; iCase < 3; ++iCase) {
        pzCopy = pzNote;
        EXPECT_EQ(99, q3_CopyOneAnnotationAndRelations(iCase == 0 ? nullptr : pzNote,
                                                       iCase == 1 ? nullptr : zModel.pzRep.Get(),
                                                       iCase == 2 ? nullptr : &pzCopy));
    }
    pzCopy = pzNote;
    // A face is not null and passes the argument check; the call fails later, where the handle has
    // to yield an attribute. The output is cleared by then and no copy has been made.
    EXPECT_EQ(99, q3_CopyOneAnnotationAndRelations(reinterpret_cast<_AX_ATTRIBUTE*>(m_zCubeA.vFace[0]),
                                                   zModel.pzRep.Get(), &pzCopy))
        << "a handle of no attribute";
    EXPECT_EQ(nullptr, pzCopy);
    EXPECT_EQ(nBefore, zModel.Annotations().size());
}

// An attribute plug-in that refuses every relation to one element, as a
// failing object model would.
class RefuseRelationToPlugin : public mox::KxmObjectPlugin {
public:
    explicit RefuseRelationToPlugin(const mox::KxmElement* pzRefused) : m_pzRefused(pzRefused) {}
    // Throws for the one refused element and leaves every other relation to the base class, so a
    // copy can be made to fail at a chosen point.
    bool OnUseElementReference(const ElementPtr& pzMaster, const ElementPtr& pzSlave) override
    {
        if (pzSlave.Get() == m_pzRefused)
            throw KxuRuntimeErrorWithMsg("refused", __FILE__, __LINE__);
        return mox::KxmObjectPlugin::OnUseElementReference(pzMaster, pzSlave);
    }

private:
    // Only compared by address, never followed.
    const mox::KxmElement* m_pzRefused;
};

// A copy that fails once it has been made takes itself away again and hands
// out no handle.
TEST_F(AnnotationCreateTest, AFailedCopyLeavesNothingBehind)
{
    RepModel zModel;
    auto make = [&](KelAnType eKind) {
        _AX_ATTRIBUTE* pz = nullptr;
        EXPECT_EQ(0, q3_CreateAnnotation3(eKind, zModel.pzRep.Get(), &pz));
        return pz;
    };
    _AX_ATTRIBUTE* pzNote = make(KEL_AN_NOTE);
    _AX_ATTRIBUTE* apzLeader[] = {make(KEL_AN_LEADER), make(KEL_AN_LEADER)};
    // Set before the refusing plug-in is added, or the source itself could not relate to its
    // second leader.
    ASSERT_EQ(0, q3_SetNoteLeader(pzNote, apzLeader, 2));
    const size_t nBefore = zModel.Annotations().size();

    mox::KxmObjectFamily* pzFamily = zModel.pzSession->GetObjectFamily();
    const mox::KxmRuntimeClass* pzClass = KXM_RUNTIME_CLASS(mox::KxmAttribute);
    // Held by a smart pointer while the other plug-in takes its place, so that it can be put back
    // afterwards.
    const mox::KxmObjectPluginPtr pzOld(pzFamily->GetObjectPlugin(pzClass));
    // Refuses the second leader, not the first, so the first relation of the list is not the one
    // that fails.
    const mox::KxmObjectPluginPtr pzRefusing(new RefuseRelationToPlugin(Attr(apzLeader[1]).Get()));
    pzFamily->AddObjectPlugin(pzClass, pzRefusing.Get());
    // Preset to the source, so a null afterwards can only come from the call.
    _AX_ATTRIBUTE* pzCopy = pzNote;
    int iRc = 0;
    {
        QrvErrorLogScope zLog;
        iRc = q3_CopyOneAnnotationAndRelations(pzNote, zModel.pzRep.Get(), &pzCopy);
    }
    // Put back before the checks, so nothing after this line meets the refusing plug-in.
    pzFamily->AddObjectPlugin(pzClass, pzOld.Get());
    EXPECT_EQ(99, iRc);
    EXPECT_EQ(nullptr, pzCopy);
    size_t nLive = 0;
    // Counts only attributes not marked as deleted, so a deleted copy that is still listed does
    // not count as left behind.
    for (const KxmSmartPtr<KxmAttribute>& pz : zModel.Annotations())
        nLive += pz->IsDeletedObject() ? 0 : 1;
    EXPECT_EQ(nBefore, nLive);
}

// The table pairs each annotation with the expected answer. The two datums differ only in the
// plane, and a null handle is a valid question with the answer 0, not an error.
TEST_F(AnnotationCreateTest, CompletenessByKind)
{
    _AX_ATTRIBUTE* pzPlane = NewAnnotation(KEL_AN_REF_PLANE);
    _AX_ATTRIBUTE* pzDatumWithPlane = NewAnnotation(KEL_AN_DATUM);
    ASSERT_EQ(0, q3_SetAnnRefPlane(pzDatumWithPlane, pzPlane));
    const struct {
        const char* acName;
        _AX_ATTRIBUTE* pzAn;
        int32_t bComplete;
    } azCase[] = {
        {"leader", NewAnnotation(KEL_AN_LEADER), 0},
        {"note", NewAnnotation(KEL_AN_NOTE), 1},
        {"datum without plane", NewAnnotation(KEL_AN_DATUM), 0},
        {"datum with plane", pzDatumWithPlane, 1},
        {"unknown composite code", NewAnnotation(500), 1},
        {"no annotation", NewAnnotation(0), 0},
        {"no handle", nullptr, 0},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        // Set to -1 in every round, so an answer left over from the round before cannot pass.
        int32_t bOK = -1;
        ASSERT_EQ(0, q3_IsCompletedCompositeAnnotation(c.pzAn, &bOK));
        EXPECT_EQ(c.bComplete, bOK);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_IsCompletedCompositeAnnotation(pzDatumWithPlane, nullptr));
    EXPECT_TRUE(zLog.Has("q3_IsCompletedCompositeAnnotation", "NULL input"));
}

// The check is not a silent look: it reads kind and plane through the ordinary getters, which mark
// the warnings on both.
TEST_F(AnnotationCreateTest, CompletenessReadsThroughTheGettersAndMarksTheirWarnings)
{
    _AX_ATTRIBUTE* pzDatum = NewAnnotation(KEL_AN_DATUM);
    ASSERT_EQ(0, q3_SetAnnRefPlane(pzDatum, NewAnnotation(KEL_AN_REF_PLANE)));
    ASSERT_EQ(0, q3_SetAnnTypeWarning(pzDatum, KEL_ANN_WARNING_READER, 1, "kind guessed"));
    ASSERT_EQ(0, q3_SetAnnRefPlaneWarning(pzDatum, KEL_ANN_WARNING_WRITER, 1, "plane guessed"));
    int32_t bOK = 0;
    ASSERT_EQ(0, q3_IsCompletedCompositeAnnotation(pzDatum, &bOK));
    EXPECT_EQ(1, bOK);
    // The warning was set with 1 and is expected as 2 after the read. Both marks show that the
    // kind and the plane were really read.
    EXPECT_EQ(2, IntAt(pzDatum, "$ann/typeof/$wrn/reader/stat"));
    // The warning of the reference plane is kept under the key "$ann/projection-plane".
    EXPECT_EQ(2, IntAt(pzDatum, "$ann/projection-plane/$wrn/writer/stat"));
    // A kind stored as text fails the read.
    Attr(pzDatum)->SetTextProperty("$ann/typeof", "101");
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_IsCompletedCompositeAnnotation(pzDatum, &bOK));
    // bOK still held 1 from the successful call above, so the 0 shows that a failed read clears
    // the old answer.
    EXPECT_EQ(0, bOK);
}

} // namespace
