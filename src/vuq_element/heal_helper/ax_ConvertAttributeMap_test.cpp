#include "vuq_element/heal_helper/ax_ConvertAttributeMap.h"

#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/heal_helper/ax_CheckSystemAttribute.h"
#include "vuq_element/heal_helper/ax_CheckUserAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_element/element_ops/properties/ax_CreateUserAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/heal_helper/ax_IsNoteSystemAttribute.h"
#include "vuq_utility/ax_ReadAttributeMap.h"

#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pmitest::Property;

// Two cubes (bodies A and B) and an attribute map of the scratch dir.
class OwnerAttributeMap : public pmitest::PmiFixture {
protected:
    void SetUp() override
    {
        PmiFixture::SetUp();
        ASSERT_TRUE(m_zDir.Ok());
        UseMap("[SU]\nA\nB\n[US]\nC\nD\n[UU]\nE\nF\n[SS]\nG\nTOO_LONG_FOR_A_NOTE_KEY\n");
    }
    void TearDown() override
    {
        ax_SetAttributeMapFile("\"\"");
        PmiFixture::TearDown();
    }
    void UseMap(const std::string& strMap)
    {
        QrvWriteFuzzSeed("attribute_map", "owner_rules", 0, strMap.data(), strMap.size());
        ASSERT_EQ(0, ax_SetAttributeMapFile(m_zDir.Write("map.txt", strMap).c_str()));
    }
    AX_ELEMENT* Face(int i) const { return m_zCubeA.vFace[i]; }

    AX_ELEMENT* Note(AX_ELEMENT* pzOwner, std::vector<AX_ELEMENT*> vElement, const std::vector<Property>& vProperty)
    {
        AX_ELEMENT* pzNote = nullptr;
        EXPECT_EQ(0, ax_CreateNote2(-1, pzOwner, static_cast<int>(vElement.size()), vElement.data(), &pzNote));
        for (const Property& p : vProperty)
            EXPECT_EQ(0, ax_AddNoteProperty(pzNote, p.first.c_str(), p.second.c_str()));
        return pzNote;
    }
    AX_ELEMENT* User(AX_ELEMENT* pzOwner, std::vector<AX_ELEMENT*> vElement, const char* acKey, const char* acValue)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateUserAttribute(pzOwner, 0, acKey, acValue, &pzAttr));
        for (AX_ELEMENT* pzElement : vElement)
            EXPECT_EQ(0, ax_AttachAttribute(pzElement, pzAttr));
        return pzAttr;
    }

    // "key=value" of the owner's user attributes of the name on the
    // element (or all of the owner's without an element).
    std::vector<std::string> UsersOn(AX_ELEMENT* pzOwner, const char* acName, AX_ELEMENT* pzElement)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CheckUserAttribute(pzOwner, acName, pzElement, &n, &apz));
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i) {
            char* acKey = nullptr;
            char* acValue = nullptr;
            EXPECT_EQ(0, ax_GetUserAttributeData(apz[i], nullptr, &acKey, &acValue));
            v.push_back(std::string(acKey) + "=" + (acValue != nullptr ? acValue : ""));
            void* pv = acKey;
            ax_free(&pv);
            pv = acValue;
            ax_free(&pv);
        }
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    std::vector<std::string> SystemsOn(AX_ELEMENT* pzOwner, const char* acName, AX_ELEMENT* pzElement)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CheckSystemAttribute(pzOwner, acName, pzElement, &n, &apz));
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i) {
            int bSystem = 0;
            std::string strName, strValue;
            EXPECT_EQ(0, ax_IsNoteSystemAttribute(apz[i], &bSystem, &strName, &strValue));
            v.push_back(bSystem == 1 ? strName + "=" + strValue : "(note)");
        }
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    std::vector<AX_ELEMENT*> Related(AX_ELEMENT* pzAttr) { return pmitest::RelatedOf(pzAttr); }

    QrvTestDir m_zDir;
};

typedef std::vector<std::string> Texts;

TEST_F(OwnerAttributeMap, SystemAttributeBecomesUserAttributeOnTheSameFaces)
{
    Note(BodyA(), {Face(0), Face(1)}, {{"A", "x"}});
    ASSERT_EQ(0, ax_ConvertSystemAttributeInOwner(BodyA()));
    EXPECT_EQ(Texts{}, SystemsOn(BodyA(), nullptr, nullptr)) << "the note is gone";
    EXPECT_EQ(Texts{"B=x"}, UsersOn(BodyA(), nullptr, nullptr)) << "one attribute for both faces";
    EXPECT_EQ(Texts{"B=x"}, UsersOn(BodyA(), "B", Face(0)));
    EXPECT_EQ(Texts{"B=x"}, UsersOn(BodyA(), "B", Face(1)));
    EXPECT_EQ(Texts{}, UsersOn(BodyA(), "B", Face(2)));
}

TEST_F(OwnerAttributeMap, ExistingTargetsLeaveTheConvertedFacesOnly)
{
    Note(BodyA(), {Face(0), Face(1)}, {{"A", "x"}});
    User(BodyA(), {Face(0)}, "B", "y");
    AX_ELEMENT* pzShared = User(BodyA(), {Face(1), Face(2)}, "B", "z");
    ASSERT_EQ(0, ax_ConvertSystemAttributeInOwner(BodyA()));
    EXPECT_EQ(Texts{"B=x"}, UsersOn(BodyA(), "B", Face(0))) << "the old B of face 0 is deleted";
    EXPECT_EQ(Texts{"B=x"}, UsersOn(BodyA(), "B", Face(1)));
    EXPECT_EQ(Texts{"B=z"}, UsersOn(BodyA(), "B", Face(2))) << "still used by face 2: only detached";
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Face(2)}, Related(pzShared));
    EXPECT_EQ(2u, UsersOn(BodyA(), "B", nullptr).size());
}

TEST_F(OwnerAttributeMap, EmptyValueNeverReplacesAnExistingTarget)
{
    struct Case {
        const char* acName;
        std::vector<int> viTargetOn;  // faces that carry a B already
        Texts vecOnFace1;             // B on face 1 afterwards
        size_t nNotes;                // notes left in the body
    } const azCase[] = {
        {"SomeFacesHaveTheTarget", {0}, {"B="}, 0},
        {"EveryFaceHasTheTarget", {0, 1}, {"B=old"}, 1},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        for (AX_ELEMENT* pz : pmitest::PmiFixture::AttributesOf(BodyA())) {
            AX_ELEMENT* pzAttr = pz;
            ASSERT_EQ(0, ax_delatr(&pzAttr));
        }
        Note(BodyA(), {Face(0), Face(1)}, {{"A", ""}});
        for (int i : c.viTargetOn)
            User(BodyA(), {Face(i)}, "B", "old");
        ASSERT_EQ(0, ax_ConvertSystemAttributeInOwner(BodyA()));
        EXPECT_EQ(Texts{"B=old"}, UsersOn(BodyA(), "B", Face(0)));
        EXPECT_EQ(c.vecOnFace1, UsersOn(BodyA(), "B", Face(1)));
        EXPECT_EQ(c.nNotes, SystemsOn(BodyA(), nullptr, nullptr).size());
    }
}

TEST_F(OwnerAttributeMap, WhatIsNoSystemAttributeOrHasNoRuleStays)
{
    Note(BodyA(), {Face(0)}, {{"A", "x"}, {"C", "y"}});
    Note(BodyA(), {Face(0)}, {{"NOTE", "A"}});
    Note(BodyA(), {Face(0)}, {{"ID", "A"}});
    Note(BodyA(), {Face(0)}, {{"Z", "no rule"}});
    User(BodyA(), {Face(0)}, "Y", "no rule");
    ASSERT_EQ(0, ax_ConvertSystemAttributeInOwner(BodyA()));
    ASSERT_EQ(0, ax_ConvertUserAttributeInOwner(BodyA()));
    EXPECT_EQ((Texts{"(note)", "(note)", "(note)", "Z=no rule"}), SystemsOn(BodyA(), nullptr, Face(0)));
    EXPECT_EQ(Texts{"Y=no rule"}, UsersOn(BodyA(), nullptr, Face(0)));
}

TEST_F(OwnerAttributeMap, UserAttributeBecomesSystemAttributeAndUserRenames)
{
    User(BodyA(), {Face(0), Face(3)}, "C", "steel");
    User(BodyA(), {Face(1)}, "E", "e1");
    User(BodyA(), {}, "E", "free");
    ASSERT_EQ(0, ax_ConvertUserAttributeInOwner(BodyA()));
    EXPECT_EQ(Texts{"D=steel"}, SystemsOn(BodyA(), "D", Face(0)));
    EXPECT_EQ(Texts{"D=steel"}, SystemsOn(BodyA(), "D", Face(3)));
    EXPECT_EQ((Texts{"F=e1", "F=free"}), UsersOn(BodyA(), nullptr, nullptr));
    EXPECT_EQ(Texts{"F=e1"}, UsersOn(BodyA(), nullptr, Face(1)));
}

// A replacement that cannot be made leaves its source where it was.
TEST_F(OwnerAttributeMap, FailedReplacementKeepsTheSource)
{
    AX_ELEMENT* pzNote = Note(BodyA(), {Face(0)}, {{"G", "kept"}});
    QrvErrorLogScope zLog;
    EXPECT_EQ(2, ax_ConvertSystemAttributeInOwner(BodyA()));
    EXPECT_TRUE(zLog.Has("st_CreateAttributeByOrginalData", "ax_AddNoteProperty"));
    EXPECT_EQ(Texts{"G=kept"}, SystemsOn(BodyA(), nullptr, nullptr)) << "only the source note, no half-made one";
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Face(0)}, Related(pzNote));
}

TEST_F(OwnerAttributeMap, MapThatCannotBeReadStopsTheSystemPass)
{
    Note(BodyA(), {Face(0)}, {{"A", "x"}});
    ASSERT_EQ(0, ax_SetAttributeMapFile(m_zDir.File("missing.txt").c_str()));
    QrvErrorLogScope zLog;
    EXPECT_EQ(2, ax_ConvertSystemAttributeInOwner(BodyA()));
    EXPECT_TRUE(zLog.Has("st_ConvertSystemAttr", "ax_ReadAttributeMap"));
    EXPECT_EQ(Texts{"A=x"}, SystemsOn(BodyA(), nullptr, nullptr));
}

TEST_F(OwnerAttributeMap, ModelAndEveryBodyAreConverted)
{
    Note(Model(), {}, {{"A", "model"}});
    Note(BodyA(), {Face(0)}, {{"A", "a"}});
    Note(BodyB(), {m_zCubeB.vFace[0]}, {{"A", "b"}});
    User(BodyB(), {m_zCubeB.vFace[1]}, "E", "eb");
    ASSERT_EQ(0, ax_ConvertAttributeMap());
    EXPECT_EQ(Texts{"B=model"}, UsersOn(Model(), nullptr, nullptr));
    EXPECT_EQ(Texts{"B=a"}, UsersOn(BodyA(), nullptr, nullptr));
    EXPECT_EQ((Texts{"B=b", "F=eb"}), UsersOn(BodyB(), nullptr, nullptr));
    EXPECT_EQ(Texts{}, SystemsOn(BodyB(), nullptr, nullptr));

    Note(BodyA(), {Face(1)}, {{"A", "again"}});
    ASSERT_EQ(0, ax_ConvertModelAttributeMap());
    EXPECT_EQ(Texts{"A=again"}, SystemsOn(BodyA(), nullptr, nullptr)) << "the model form leaves bodies alone";
    ASSERT_EQ(0, ax_ConvertBodyAttributeMap(BodyA()));
    EXPECT_EQ(Texts{}, SystemsOn(BodyA(), nullptr, nullptr));
}

} // namespace
