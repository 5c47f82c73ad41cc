#include "vuq_element/heal_helper/q3_HandleCompRepAttachedFile.h"

#include "vuq_utility/ax_Memory.h"

#include "mox_model/archive/KxmAttachedFileMap.h"
#include "mox_model/archive/KxmStoredFile.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

mox::KxmCompRepScope& st_Scope(mox::KxmCompRep* pzCompRep)
{
    mox::KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
    KXU_ASSERT(!pzScope.IsNull());
    return *pzScope;
}

} // namespace

int q3_AddCompRepAttachedFile(mox::KxmCompRep* pzCompRep, const char* pcFileId, const char* pcSourceFilePath)
{
    return KXU_GUARD_RC("q3_AddCompRepAttachedFile", 99, [&] {
        KXU_ASSERT(pzCompRep != 0);
        KXU_ASSERT(pcFileId != 0);
        KXU_ASSERT(pcSourceFilePath != 0);
        st_Scope(pzCompRep).ModifyAttachedFileMap().AddAttachedFile(
            pcFileId, mox::KxmFullPathStoredFile::Create(pcSourceFilePath));
        return 0;
    });
}

int q3_CollectAllCompRepAttachedFileId(mox::KxmCompRep* pzCompRep, int* pnFileId, char*** papcFileId)
{
    return KXU_GUARD_RC("q3_CollectAllCompRepAttachedFileId", 99, [&] {
        KXU_ASSERT(pzCompRep != 0);
        KXU_ASSERT(pnFileId != 0);
        KXU_ASSERT(papcFileId != 0);
        *pnFileId = 0;
        *papcFileId = nullptr;
        std::vector<KxuString> vecId;
        st_Scope(pzCompRep).GetAttachedFileMap().CollectAllAttachedFileId(vecId);
        if (vecId.empty())
            return 0;
        void* pv = nullptr;
        if (ax_calloc(vecId.size(), sizeof(char*), &pv) != 0 || pv == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
        char** apc = static_cast<char**>(pv);
        const int n = static_cast<int>(vecId.size());
        for (int i = 0; i < n; ++i) {
            const std::string str = vecId[static_cast<size_t>(i)].GetAcpString();
            void* pvText = nullptr;
            if (ax_calloc(str.size() + 1, 1, &pvText) != 0 || pvText == nullptr) {
                // What was copied goes with the array.
                ax_FreePointerArray(n, reinterpret_cast<void***>(&apc));
                throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
            }
            std::memcpy(pvText, str.c_str(), str.size() + 1);
            apc[i] = static_cast<char*>(pvText);
        }
        *pnFileId = n;
        *papcFileId = apc;
        return 0;
    });
}

int q3_GetCompRepAttachedFile(mox::KxmCompRep* pzCompRep, const char* pcFileId, const char* pcDestinationFilePath)
{
    return KXU_GUARD_RC("q3_GetCompRepAttachedFile", 99, [&] {
        KXU_ASSERT(pzCompRep != 0);
        KXU_ASSERT(pcFileId != 0);
        KXU_ASSERT(pcDestinationFilePath != 0);
        const mox::KxmAttachedFileMap& zMap = st_Scope(pzCompRep).GetAttachedFileMap();
        if (!zMap.IsAttachedFileIdExist(pcFileId))
            return -1;
        mox::KxmAbstractStoredFilePtr pzFile = zMap.GetAttachedFile(pcFileId);
        KXU_ASSERT(!pzFile.IsNull());
        pzFile->CopyTo(std::string(pcDestinationFilePath));
        return 0;
    });
}

int q3_RemoveCompRepAttachedFile(mox::KxmCompRep* pzCompRep, const char* pcFileId)
{
    return KXU_GUARD_RC("q3_RemoveCompRepAttachedFile", 99, [&] {
        KXU_ASSERT(pzCompRep != 0);
        KXU_ASSERT(pcFileId != 0);
        st_Scope(pzCompRep).ModifyAttachedFileMap().RemoveAttachedFile(pcFileId);
        return 0;
    });
}
