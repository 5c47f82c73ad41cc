/*
 * Gives names to the nameless objects of the current model in two stages. First st_SetNameToTop
 * offers the native file's base name to a sole top assembly, or to a sole body when there is no
 * top assembly. Then st_RunPass works through the s_azPass table, numbering the nameless bodies,
 * assemblies and instances. The order matters: a top already numbered by a pass would no longer be
 * nameless and would miss the file name. The stages share no variables; a later one sees the
 * earlier names by reading them from the model.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidNamelessObject.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "vuq_access/element_access/body_model/ax_GetAllAsmInst.h"
#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/element_access/body_model/ax_SetAssemblyData.h"
#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandlePartProperty.h"
#include "vuq_element/qox3_interface/ax_CollectTopAssembly.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <string>
#include <vector>

using namespace st_names;

namespace {

// The version-2 form keeps the file's base name within 70 bytes.
const int ST_BASE_NAME_MAX = 70;
// The native file name's buffer.
const int ST_FILE_NAME_SIZE = 260;

// What follows the last cChar; empty when cChar ends the name.
std::string st_AfterLast(const std::string& strName, char cChar)
{
    // Without cChar the whole name comes back, so a file name with no directory passes through
    // unchanged.
    const char* ac = strName.c_str();
    const char* acAt = ax_StrRChr(ac, cChar);
    return acAt == nullptr ? strName : std::string(acAt + 1);
}

// The model's native file name without directories and extension, cut to
// 70 bytes between characters. 0; 1 the file name cannot be read.
int st_GetOriginalName(std::string* pstrName)
{
    static const char* const NAME = "st_GetOriginalName";
    pstrName->clear();
    char acFile[ST_FILE_NAME_SIZE] = {0};
    const int iRc = ax_GetNativeFileName(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), acFile);
    if (iRc > 0)
        return ax_Fail(NAME, 1, "ax_GetNativeFileName");
    // A negative code is no failure: the name stays empty, and st_SetNameToTop then leaves the top
    // to the numbered passes.
    if (iRc < 0)
        return 0;
    // Cutting at both separators handles mixed paths: "D:\cad/sub\valve" gives "valve" after the
    // backslash step, and the slash step finds nothing more to cut.
    std::string str = st_AfterLast(st_AfterLast(acFile, '\\'), '/');
    // Just the last extension goes: "gear_box.prt.1" becomes "gear_box.prt". A name whose sole
    // period comes first, such as ".prt", becomes empty.
    if (const char* acDot = ax_StrRChr(str.c_str(), '.'))
        str.resize(static_cast<size_t>(acDot - str.c_str()));
    *pstrName = st_CutName(str, ST_BASE_NAME_MAX);
    return 0;
}

// Names the sole top from the native file. Two or more top assemblies, or no top and a body count
// other than one, leave the model as it is with 0. Codes 1 to 13 belong to the assembly branch, 21
// to 24 to the body branch.
int st_SetNameToTop()
{
    static const char* const NAME = "st_SetNameToTop";
    int nTop = 0;
    AX_ELEMENT** ppzTop = nullptr;
    if (ax_CollectTopAssembly(&nTop, &ppzTop) != 0)
        return ax_Fail(NAME, 1, "ax_CollectTopAssembly");
    const std::vector<AX_ELEMENT*> vpzTop = st_Take(nTop, ppzTop);
    std::string strName, strBase;
    if (vpzTop.size() == 1) {
        _AX_ASSEMBLY* pzTop = reinterpret_cast<_AX_ASSEMBLY*>(vpzTop[0]);
        if (st_ReadAssemblyName(pzTop, &strName) != 0)
            return ax_Fail(NAME, 11, "ax_GetAssemblyName");
        // An existing name is kept, and the file name is not even read, so a file name that cannot
        // be read does no harm here.
        if (!strName.empty())
            return 0;
        if (st_GetOriginalName(&strBase) != 0)
            return ax_Fail(NAME, 12, "st_GetOriginalName");
        if (!strBase.empty() && ax_SetAssemblyName(pzTop, strBase.c_str()) != 0)
            return ax_Fail(NAME, 13, "ax_SetAssemblyName");
        return 0;
    }
    // Several tops: none of them has a better claim to the file name, and a sole body below them
    // does not get it either.
    if (!vpzTop.empty())
        return 0;
    int nBody = 0;
    AX_ELEMENT** ppzBody = nullptr;
    const int iRc = ax_GetModelAllBody(ax_GetModel(), &nBody, &ppzBody);
    // The array goes to st_Take before the return code is checked; count 0 after a failure keeps
    // its entries from being used.
    const std::vector<AX_ELEMENT*> vpzBody = st_Take(iRc == 0 ? nBody : 0, ppzBody);
    if (iRc != 0)
        return ax_Fail(NAME, 21, "ax_GetModelAllBody");
    if (vpzBody.size() != 1)
        return 0;
    _AX_BODY* pzBody = reinterpret_cast<_AX_BODY*>(vpzBody[0]);
    if (st_ReadBodyName(pzBody, &strName) != 0)
        return ax_Fail(NAME, 22, "ax_GetBodyName");
    if (!strName.empty())
        return 0;
    if (st_GetOriginalName(&strBase) != 0)
        return ax_Fail(NAME, 23, "st_GetOriginalName");
    if (!strBase.empty() && ax_SetBodyName(pzBody, strBase.c_str()) != 0)
        return ax_Fail(NAME, 24, "ax_SetBodyName");
    return 0;
}

// One pass over a kind of element: those without a name are numbered from
// 1 in list order. 0; 1 listing, 11 reading, 12 setting a name.
struct NamelessPass {
    // Names the step in error reports; st_RunPass reports under it, and so does
    // ax_AvoidNamelessObject when the pass fails.
    const char* acName;
    // A plain prefix, not a printf format: the number is appended to it.
    const char* acFormat;
    const char* acListName;
    int (*pfList)(int*, AX_ELEMENT***);
    int (*pfRead)(AX_ELEMENT*, std::string*);
    int (*pfWrite)(AX_ELEMENT*, const char*);
};

// Lists the elements, then reads and names them one at a time. A failure ends the pass at once,
// and names written before it stay in the model.
int st_RunPass(const NamelessPass& z)
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iRc = z.pfList(&n, &ppz);
    const std::vector<AX_ELEMENT*> vpz = st_Take(iRc == 0 ? n : 0, ppz);
    if (iRc != 0)
        return ax_Fail(z.acName, 1, z.acListName);
    int nNameless = 0;
    for (AX_ELEMENT* pz : vpz) {
        std::string strName;
        if (z.pfRead(pz, &strName) != 0)
            return ax_Fail(z.acName, 11, "reading the name");
        if (!strName.empty())
            continue;
        // The counter moves only for nameless elements: with names "A", "", "B", "" the second
        // gets number 1 and the fourth number 2.
        const std::string strNew = z.acFormat + std::to_string(++nNameless);
        if (z.pfWrite(pz, strNew.c_str()) != 0)
            return ax_Fail(z.acName, 12, "setting the name");
    }
    return 0;
}

// Supplies the current model, so that the body listing fits the signature of pfList.
int st_ListBodies(int* pn, AX_ELEMENT*** pppz)
{
    return ax_GetModelAllBody(ax_GetModel(), pn, pppz);
}

// The order fixes the return codes of ax_AvoidNamelessObject: bodies 2, assemblies 3, instances 4.
// A new row belongs at the end if these codes are to stay. The lambdas cast the generic element to
// its record type; the instance functions fit the pointers without a cast.
const NamelessPass s_azPass[] = {
    {"st_AvoidNamelessBody", "NAMELESS_BODY_", "ax_GetModelAllBody", st_ListBodies,
     [](AX_ELEMENT* p, std::string* ps) { return st_ReadBodyName(reinterpret_cast<_AX_BODY*>(p), ps); },
     [](AX_ELEMENT* p, const char* ac) { return ax_SetBodyName(reinterpret_cast<_AX_BODY*>(p), ac); }},
    {"st_AvoidNamelessAssembly", "NAMELESS_ASSM_", "ax_GetAllAssembly", ax_GetAllAssembly,
     [](AX_ELEMENT* p, std::string* ps) { return st_ReadAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(p), ps); },
     [](AX_ELEMENT* p, const char* ac) { return ax_SetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(p), ac); }},
    {"st_AvoidNamelessInstance", "NAMELESS_INST_", "ax_GetAllAsmInst", ax_GetAllAsmInst, st_ReadInstanceName,
     ax_SetInstanceName},
};

} // namespace

int ax_AvoidNamelessObject()
{
    static const char* const NAME = "ax_AvoidNamelessObject";
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (st_SetNameToTop() != 0)
            return ax_Fail(NAME, 1, "st_SetNameToTop");
        // Code 1 is taken by the top, so the passes count from 2.
        int iCode = 2;
        for (const NamelessPass& z : s_azPass) {
            if (st_RunPass(z) != 0)
                return ax_Fail(NAME, iCode, z.acName);
            ++iCode;
        }
        return 0;
    });
}
