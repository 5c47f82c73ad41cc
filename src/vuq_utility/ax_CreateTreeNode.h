// Nodes of a binary tree whose nodes carry one of three fixed payload
// records; the surface-surface intersection pairs surface patches with it.
// Functions return 0 or a result code after one error record; none throws.
#ifndef AX_CREATE_TREE_NODE_H
#define AX_CREATE_TREE_NODE_H

#include "nurbs/zb/zb_types.h"

#define AX_TREE_NODE_LEFT 0
#define AX_TREE_NODE_RIGHT 1

typedef struct AX_TREE_NODE {
    void* pData;                 // payload record, owned
    int iKind;                   // 1, 2 or 3: which payload record
    struct AX_TREE_NODE* pzLeft;  // child on side AX_TREE_NODE_LEFT, or null
    struct AX_TREE_NODE* pzRight; // child on side AX_TREE_NODE_RIGHT, or null
    int* piMarks;                // ints the tree's user attaches, owned; null at creation
    int nMarks;
} AX_TREE_NODE;

// The caller's records of kinds 1 and 2: plain 8-byte fields, copied as they are.
typedef struct AX_TREE_NODE_VALUES2 {
    void* pFirst;
    void* pSecond;
} AX_TREE_NODE_VALUES2;

typedef struct AX_TREE_NODE_VALUES3 {
    void* pFirst;
    void* pSecond;
    void* pThird;
} AX_TREE_NODE_VALUES3;

// Payloads of kinds 1 and 2: a zero int, then the caller's fields.
typedef struct AX_TREE_NODE_DATA2 {
    int iZero;
    void* pFirst;
    void* pSecond;
} AX_TREE_NODE_DATA2;

typedef struct AX_TREE_NODE_DATA3 {
    int iZero;
    void* pFirst;
    void* pSecond;
    void* pThird;
} AX_TREE_NODE_DATA3;

// Payload of kind 3: a patch of a surface's parameter space and its box.
typedef struct AX_TREE_UV_PATCH {
    int iId;
    double dUMin;
    double dUMax;
    double dVMin;
    double dVMax;
    double adBox[6];         // minimum corner x, y, z, then maximum corner
    NF_SURFACE* pzSurface;   // owned by the node
    int iFlag;
} AX_TREE_UV_PATCH;

// Kind 1 (two fields) and kind 2 (three fields); the node has no children.
int ax_CreateTreeNode(const AX_TREE_NODE_VALUES2* pzValues, AX_TREE_NODE** ppzNode);
int ax_CreateTreeNode(const AX_TREE_NODE_VALUES3* pzValues, AX_TREE_NODE** ppzNode);
// Kind 3, hung under the parent on the side (0 left, 1 right; another side
// attaches nothing). A parent whose side is taken is refused unchanged and
// *ppzNode is null; otherwise the node owns the surface.
int ax_CreateUVTreeNode(int iSide, int iId, double dUMin, double dUMax, double dVMin, double dVMax,
                        const double adBox[6], NF_SURFACE* pzSurface, int iFlag, AX_TREE_NODE* pzParent,
                        AX_TREE_NODE** ppzNode);

// Releases the node, its payload (a kind-3 surface too) and its marks, not
// its children; *ppzNode becomes null.
int ax_FreeTreeNode(AX_TREE_NODE** ppzNode);
// Releases the subtree children first; *ppzRoot becomes null.
int ax_FreeTree(AX_TREE_NODE** ppzRoot);
// A tree record: three pointer fields this module does not use, then the
// root. Releases the tree and the record.
int ax_FreeTreeRecord(void** ppRecord);

#endif
