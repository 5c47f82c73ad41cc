// The pairs of version-2 elements and version-1 attributes that one run of
// the assembly-form conversion has made, so that an assembly or a body
// placed by several instances is converted once.
#ifndef AX_ASM_CONV_TAB_H
#define AX_ASM_CONV_TAB_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    AX_ASM_CONV_V1_TO_V2 = 1,
    AX_ASM_CONV_V2_TO_V1 = 2,
};

// Result codes of ax_InitAsmConvTab.
enum : int {
    AX_ASM_CONV_TAB_RC_NULL = 1,
    AX_ASM_CONV_TAB_RC_DIRECTION = 2,
    AX_ASM_CONV_TAB_RC_FIRST_COUNT = 11,
    AX_ASM_CONV_TAB_RC_BODY_COUNT = 12,
    AX_ASM_CONV_TAB_RC_ASSEMBLY_V2 = 21,
    AX_ASM_CONV_TAB_RC_ASSEMBLY_V1 = 22,
    AX_ASM_CONV_TAB_RC_GROUP_V2 = 31,
    AX_ASM_CONV_TAB_RC_GROUP_V1 = 32,
};

struct AX_ASM_CONV_TAB {
    // The one version-1 body that takes every element (version 2 to 1).
    _AX_BODY* pzBody;
    int nAssemblyCapacity;
    int nAssembly;
    AX_ELEMENT** apzAssemblyV2;
    AX_ELEMENT** apzAssemblyV1;
    int nGroupCapacity;
    int nGroup;
    AX_ELEMENT** apzBodyV2;
    AX_ELEMENT** apzGroupV1;
};

// Direction 1 sizes both kinds of pairs by the model's attributes (29),
// direction 2 the assemblies by ax_GetAllAssembly and the groups by the
// model's bodies (31). Every array has at least one slot, so that an empty
// model gets a table too. 0; 1 "NULL pointer"; 2 "fDir is invalid."; 11
// the first count; 12 the body count; 21, 22 the assembly arrays; 31, 32
// the group arrays (nothing stays allocated on a failure); 99 an exception.
int ax_InitAsmConvTab(int fDir, AX_ASM_CONV_TAB* pzTab);
// Frees the four arrays and clears the table; 0 (also for null).
int ax_FreeAsmConvTab(AX_ASM_CONV_TAB* pzTab);

// The other side of the pair whose side apzSide holds pz among the n slots
// in use; null when there is none (cleared slots never match).
AX_ELEMENT* ax_FindAsmConvPair(AX_ELEMENT* const* apzSide, AX_ELEMENT* const* apzOther, int n, const AX_ELEMENT* pz);
// Appends a pair. 0; 1 when the slots are used up.
int ax_AddAsmConvPair(AX_ELEMENT** apzV2, AX_ELEMENT** apzV1, int nCapacity, int* pnUsed, AX_ELEMENT* pzV2,
                      AX_ELEMENT* pzV1);
// Clears every pair whose side apzSide holds pz; the count stays.
void ax_ClearAsmConvPair(AX_ELEMENT** apzSide, AX_ELEMENT** apzOther, int n, const AX_ELEMENT* pz);

// Frees the table on every way out of a conversion run.
class KelAsmConvTabScope {
public:
    KelAsmConvTabScope() : m_zTab{} {}
    ~KelAsmConvTabScope() { ax_FreeAsmConvTab(&m_zTab); }
    KelAsmConvTabScope(const KelAsmConvTabScope&) = delete;
    KelAsmConvTabScope& operator=(const KelAsmConvTabScope&) = delete;
    AX_ASM_CONV_TAB* Get() { return &m_zTab; }

private:
    AX_ASM_CONV_TAB m_zTab;
};

#endif
