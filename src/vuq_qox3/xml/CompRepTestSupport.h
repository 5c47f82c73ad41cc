// Test support of the comp-rep member, unloaded-data and package tests: a
// model whose comp rep has contents of its own (attributes referring to each
// other, an alias, a polygon volume with a named face), made the same way in
// every session so that the elements get the same ids; reading a document
// with the default comp-rep reader; and the bytes of the files in a
// directory.
#ifndef COMP_REP_TEST_SUPPORT_H
#define COMP_REP_TEST_SUPPORT_H

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "testing/SessionArchive.h"
#include "testing/TestDir.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_qox3/xml/KelCompRepReader.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qox3test {

// Polygon comp reps of the model component (the component every main
// document holds). With contents, a comp rep has attributes that refer to
// each other, an alias and a polygon volume whose face is named.
struct ContentModel {
    mox::KxmModelSessionPtr pzSession;
    mox::KxmComponentPtr pzPart;
    mox::KxmCompRepPtr pzRep;

    // No comp reps: an empty session to read into.
    explicit ContentModel(bool bWithContents = true, int nReps = 1)
    {
        pzSession = QrvNewMoxSession();
        pzPart = pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        // Without the tree and comp rep a new model starts with, so that a
        // document read into such a model gives the same model again.
        for (const auto& pzTree : pzPart->GetComponentScope()->GetOccTreeRUHList().CollectMembers())
            pzTree->DeleteElement();
        for (const auto& pzMember : pzPart->GetComponentScope()->GetCompRepRUHList().CollectMembers())
            pzMember->DeleteElement();
        for (int i = 0; i < nReps; ++i) {
            const mox::KxmCompRepPtr pzCompRep = mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
            pzCompRep->SetCompRepTypeName("PolygonRep");
            pzPart->GetComponentScope()->AddRepresentation(pzCompRep);
            pzCompRep->SetTextProperty("$Name", "Rep " + std::to_string(i) + " & <one>");
            if (bWithContents)
                Fill(pzCompRep, i);
            vpzReps.push_back(pzCompRep);
        }
        if (nReps > 0)
            pzRep = vpzReps.front();
    }

    static void Fill(const mox::KxmCompRepPtr& pzCompRep, int iSeed)
    {
        const mox::KxmAttributePtr pzFirst = pzCompRep->CreateAttribute();
        pzFirst->SetAttributeType(1000);
        pzFirst->SetTextProperty("$Text", "first " + std::to_string(iSeed));
        const mox::KxmAttributePtr pzSecond = pzCompRep->CreateAttribute();
        pzSecond->SetAttributeType(1001);
        pzSecond->SetIntegerProperty("$Level", 4 + iSeed);
        pzSecond->InsertElementProperty("$Target", mox::KxmElementPtr(pzFirst));
        pzCompRep->OnGetChildScope()->CreateElementAliasWithSpecifiedIndex(3, mox::KxmElementPtr(pzSecond));

        const mox::KxmPolygonVolumePtr pzVolume = mox::MogCreatePolygonVolume(pzCompRep);
        mox::KxmDefaultPolygonSet* pzSet = pzVolume->InitializePolygonSetByDefaultPolygonSet(2, 2);
        pzSet->AddVertex({0, 0, 0});
        pzSet->AddVertex({1, 0, 0});
        pzSet->AddVertex({0, 1.0 + iSeed, 0});
        const int64_t aiCorners[] = {1, 2, 3};
        pzSet->AddPolygon(3, aiCorners, nullptr, nullptr);
        pzSet->AddPolygonGroup(std::vector<int64_t>{1});
        pzVolume->CreateFace(1)->SetTextProperty("$Name", "face " + std::to_string(iSeed));
    }

    std::vector<mox::KxmCompRepPtr> vpzReps;
};

// The comp rep's contents as text: attributes with their types and text
// and integer values, aliases, and the faces of its polygon volumes.
inline std::string ContentsOf(const mox::KxmCompRepPtr& pzCompRep)
{
    std::string str;
    const mox::KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
    for (const auto pzAttribute : pzScope->GetAttributeList()) {
        std::string strText;
        int32_t iLevel = 0;
        pzAttribute->GetTextProperty("$Text", &strText);
        pzAttribute->GetIntegerProperty("$Level", &iLevel);
        str += "attr " + std::to_string(pzAttribute->GetAttributeType()) + " " + strText + " " +
               std::to_string(iLevel) + "\n";
    }
    str += "aliases " + std::to_string(pzScope->GetAliasList().GetSize()) + "\n";
    for (const auto& pzChild : pzScope->GetChildElementList().CollectMembers()) {
        mox::KxmPolygonVolumePtr pzVolume;
        if (!mox::KxmSmartPtr<mox::KxmObject>(pzChild).DynamicCast(pzVolume))
            continue;
        for (const auto& pzFace : pzVolume->CollectFaces()) {
            std::string strName;
            pzFace->GetTextProperty("$Name", &strName);
            str += "face " + strName + "\n";
        }
    }
    return str;
}

// Reads a main document with the default comp-rep reader (which the reader
// drops after each parse).
inline void ReadWithDefaultReader(mox::KelQox3XmlReader& zReader, const mox::KxmModelSessionPtr& pzSession,
                                  const std::string& strPath)
{
    zReader.SetDefaultCompRepReader(mox::KelCompRepReader::CreateDefaultCompRepReader(&zReader));
    zReader.ReadQox3(pzSession, strPath);
}

// "$Name" -> comp rep, over the comp reps of the components the reader
// loaded.
inline std::map<std::string, mox::KxmCompRepPtr> RepsByName(const mox::KelQox3XmlReader& zReader)
{
    std::map<std::string, mox::KxmCompRepPtr> map;
    std::vector<mox::KxmComponentPtr> vpzComponents;
    zReader.GetAllLoadedComponent(&vpzComponents);
    for (const mox::KxmComponentPtr& pzComponent : vpzComponents) {
        for (const auto& pzMember : pzComponent->GetComponentScope()->GetCompRepRUHList().CollectMembers()) {
            mox::KxmCompRepPtr pzCompRep;
            if (!mox::KxmSmartPtr<mox::KxmObject>(pzMember).DynamicCast(pzCompRep))
                continue;
            std::string strName;
            if (pzCompRep->GetTextProperty("$Name", &strName))
                map[strName] = pzCompRep;
        }
    }
    return map;
}

// Name -> bytes of the regular files in the directory.
inline std::map<std::string, std::string> FilesIn(const std::string& strDirectory)
{
    std::map<std::string, std::string> map;
    std::error_code ec;
    for (const auto& zEntry : std::filesystem::directory_iterator(strDirectory, ec)) {
        if (zEntry.is_regular_file())
            map[zEntry.path().filename().string()] = QrvTestDir::Read(zEntry.path().string());
    }
    return map;
}

} // namespace qox3test

#endif
