// Test support of the attribute map conversion: the texts it logs (message
// lines with their kind, and what the error stack printed), a map file in
// a scratch directory handed to the fuzzers as a seed, and a model of two
// parts whose attributes can be read back as one table.
#ifndef ATTRIBUTE_MAP_TEST_SUPPORT_H
#define ATTRIBUTE_MAP_TEST_SUPPORT_H

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/element_ops/properties/ax_CreateUserAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_element/qox3_interface/q3_TestSupport.h"
#include "vuq_file/log/processing/KfiAttributeConverter.h"
#include "vuq_utility/ax_ReadAttributeMap.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/zb/er_stack.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/TestDir.h"

#include <map>
#include <string>
#include <vector>

namespace amaptest {

// Message lines "INFO: text", "WARNING: text", "STATUS: text" while alive,
// at debug level 3; error-stack prints go to a file of the scratch dir.
class LogCapture {
public:
    explicit LogCapture(const QrvTestDir& zDir)
        : m_strErrorFile(zDir.File("errors.txt")), m_pfSaved(ax_SetMessageCallback(&Record)),
          m_iSavedLevel(ax_GetDebugLevel())
    {
        s_vecLine.clear();
        ax_SetDebugLevelOnly(3);
        std::remove(m_strErrorFile.c_str());
        erSetFileName(m_strErrorFile.c_str());
    }
    ~LogCapture()
    {
        erSetFileName("");
        ax_SetDebugLevelOnly(m_iSavedLevel);
        ax_SetMessageCallback(m_pfSaved);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return s_vecLine; }
    // A line that starts with the text.
    bool HasLine(const std::string& strStart) const
    {
        for (const std::string& str : s_vecLine)
            if (str.compare(0, strStart.size(), strStart) == 0)
                return true;
        return false;
    }
    size_t CountLines(const std::string& strStart) const
    {
        size_t n = 0;
        for (const std::string& str : s_vecLine)
            n += str.compare(0, strStart.size(), strStart) == 0 ? 1 : 0;
        return n;
    }
    std::string Printed() const { return QrvTestDir::Read(m_strErrorFile); }
    std::string All() const
    {
        std::string str;
        for (const std::string& strLine : s_vecLine)
            str += strLine + "\n";
        return str + Printed();
    }

private:
    static int Record(int iKind, int, const char* acText)
    {
        static const char* const acKind[] = {"STATUS: ", "INFO: ", "WARNING: ", "ERROR: "};
        s_vecLine.push_back(std::string(iKind >= 0 && iKind < 4 ? acKind[iKind] : "?: ") + acText);
        return 0;
    }
    static inline std::vector<std::string> s_vecLine;
    std::string m_strErrorFile;
    AX_MESSAGE_CALLBACK m_pfSaved;
    int m_iSavedLevel;
};

// The current model with its attribute table, two parts "bolt" and "nut"
// shown as top trees, and the attribute map of the scratch dir.
class AttributeMapModelFixture : public q3test::Q3ModelFixture {
protected:
    void SetUp() override
    {
        Q3ModelFixture::SetUp();
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        ASSERT_TRUE(m_zDir.Ok());
        m_zBolt = AddPart("bolt");
        m_zNut = AddPart("nut");
    }
    void TearDown() override
    {
        ax_SetAttributeMapFile("\"\"");
        m_zBolt = q3test::Part();
        m_zNut = q3test::Part();
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        Q3ModelFixture::TearDown();
    }

    q3test::Part AddPart(const char* acName, int32_t eType = KEL_COMPONENT_TYPE_PART)
    {
        q3test::Part z = MakePart(eType);
        z.pzComponent->SetTextProperty("$Name", acName);
        EXPECT_EQ(0, q3_AttachModelOccTree(Session(), z.pzTree.Get()));
        return z;
    }
    AX_ELEMENT* AddUser(const q3test::Part& z, const char* acKey, const char* acValue, int iType = 0)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, q3_CreateComponentUserAttribute(z.pzComponent.Get(), iType, acKey, acValue, nullptr, &pzAttr));
        return pzAttr;
    }
    // Writes the map, seeds the fuzzer with it and makes it the map.
    void UseMap(const std::string& strName, const std::string& strBytes)
    {
        // The fuzzer's first byte chooses the character-set mode: 0 ANSI.
        QrvWriteFuzzSeed("attribute_map", strName, 0, strBytes.data(), strBytes.size());
        ASSERT_EQ(0, ax_SetAttributeMapFile(m_zDir.Write(strName + ".txt", strBytes).c_str()));
    }

    // Every system property of the table ("$PartName=...") and every user
    // attribute ("user:Colour=red"), in key order.
    static std::map<std::string, std::string> AttributesOf(mox::KxmComponent* pzComp)
    {
        std::map<std::string, std::string> map;
        for (const std::string& strKey : KfiAttributeConverter::GetAllowedSystemKeySet()) {
            if (strKey == "$Name")
                continue;
            std::string strValue;
            if (pzComp->GetTextProperty(mox::KxmPropertyKey(strKey.c_str()), &strValue))
                map[strKey] = strValue;
        }
        for (AX_ELEMENT* pzAttr : UserAttributesOf(pzComp)) {
            char* acKey = nullptr;
            char* acValue = nullptr;
            EXPECT_EQ(0, ax_GetUserAttributeData(pzAttr, nullptr, &acKey, &acValue));
            map["user:" + std::string(acKey != nullptr ? acKey : "")] = acValue != nullptr ? acValue : "(null)";
            void* pv = acKey;
            ax_free(&pv);
            pv = acValue;
            ax_free(&pv);
        }
        return map;
    }
    static std::vector<AX_ELEMENT*> UserAttributesOf(mox::KxmComponent* pzComp)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, q3_GetElementUserAttribute(pzComp, &n, &apz));
        std::vector<AX_ELEMENT*> v;
        if (apz != nullptr)
            v.assign(apz, apz + n);
        q3test::FreeArray(apz);
        return v;
    }

    QrvTestDir m_zDir;
    q3test::Part m_zBolt;
    q3test::Part m_zNut;
};

} // namespace amaptest

#endif
