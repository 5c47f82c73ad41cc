// The plain records of the kernel's function interface and the element type
// codes. A handle points at a record whose first byte is its type code: for
// the B-rep kinds, attributes and assembly instances that record is the
// object's KxmObjectHeader; the model, bodies, assemblies, primitives and
// histories are the records below, which start with the type code, three
// zero bytes and the signed 32-bit element id.
//
// Records are zero-filled when made (ax_calloc, then value-initialised in
// place where a member needs construction). The records a model or body
// record points to are owned by it and declared in their own headers.
#ifndef AX_ELEMENT_RECORD_H
#define AX_ELEMENT_RECORD_H

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>

namespace mox {

class KxmAssembly;
class KxmBody;

// What every handle points at: its first byte is the element type code.
struct KxmQox2ElementHeadInfo {
    uint8_t m_eTypeSelf;
};

} // namespace mox

namespace vuq {
class KacQox2Element;
}

// Element type codes.
enum AX_ELEMENT_TYPE : uint8_t {
    AX_TYPE_VERTEX = 0,
    AX_TYPE_VTXEDG = 1,
    AX_TYPE_EDGE = 2,
    AX_TYPE_UVCRV = 3,
    AX_TYPE_TSUR = 4,
    AX_TYPE_LOOP = 5,
    AX_TYPE_FACE = 6,
    AX_TYPE_TFACE = 7,
    AX_TYPE_SHELL = 8,
    AX_TYPE_VOLUME = 9,
    AX_TYPE_BODY = 10,
    AX_TYPE_MODEL = 11,
    AX_TYPE_PRIMITIVE = 12,
    AX_TYPE_HISTORY = 13,
    AX_TYPE_ATTRIBUTE = 14,
    AX_TYPE_ATTRUSE = 15,
    AX_TYPE_ASSEMBLY = 16,
    AX_TYPE_ASMINST = 17,
    AX_TYPE_NONE = 255
};

using AX_ELEMENT = mox::KxmQox2ElementHeadInfo;

// Handles of the object-model kinds: each is the object's KxmObjectHeader,
// reached through these names only as pointers.
struct _AX_VERTEX;
struct _AX_VTXEDG;
struct _AX_EDGE;
struct _AX_UVCRV;
struct _AX_TSUR;
struct _AX_LOOP;
struct _AX_FACE;
struct _AX_TFACE;
struct _AX_SHELL;
struct _AX_VOLUME;
struct _AX_ATTRIBUTE;
struct _AX_ASMINST;

// Start of every plain record.
struct AX_RECORD_HEAD : mox::KxmQox2ElementHeadInfo {
    uint8_t aucZero[3];
    int32_t iId;
};

// Link record of the old list implementation, one in each record that a
// legacy list holds; all null while the element is in no list.
struct AX_LINK_RECORD {
    AX_ELEMENT* pzParent;
    AX_ELEMENT* pzPrev;
    AX_ELEMENT* pzNext;
};

// List record of a parent: first element of the ring and the count.
struct AX_LIST_RECORD {
    AX_ELEMENT* pzFirst;
    int32_t nElement;
};

// Id index table: elements by id (several may share one), the elements whose
// id is -1, and the largest id ever added. Alive when both maps exist.
struct AX_INDEX_TABLE {
    int32_t iMaxIndex;
    std::multimap<int32_t, AX_ELEMENT*>* pzIdMap;
    std::set<AX_ELEMENT*>* pzUnnumberedSet;
};

struct _AX_MODEL_QOX3_ENTITY;
struct _AX_MODEL_MODIFY_CALLBACK_LISTS;
struct _AX_MODEL_WARNING_CALLBACK;
struct _AX_MODEL_TEXTS;
struct _AX_BODY_QOX3_ENTITY;

enum : int32_t {
    AX_MODEL_TOLERANCE_NUM = 16,
    AX_MODEL_UV_TOLERANCE_NUM = 4,
    AX_FILE_NAME_SIZE = 260,
    AX_TOP_FUNCTION_NAME_SIZE = 256,
    AX_BODY_PREVIEW_FACET_NUM = 10,
    AX_BODY_INDEX_TABLE_NUM = 8,
    AX_ELEMENT_MODIFY_KIND_NUM = 7,
    AX_MODEL_TEXT_NUM = 22,
    AX_MODEL_RECORD_TEXT_NUM = 10,
    AX_AUTO_STITCH_PRE_PROCESS_NUM = 6,
    AX_AUTO_STITCH_POST_PROCESS_NUM = 10
};

// The model (type 11).
struct _AX_MODEL : AX_RECORD_HEAD {
    AX_LIST_RECORD zBodyList;
    AX_LIST_RECORD zAssemblyList;
    AX_INDEX_TABLE zAttrIndex;
    double dUnit;
    double adTolerance[AX_MODEL_TOLERANCE_NUM];
    double adUVTolerance[AX_MODEL_UV_TOLERANCE_NUM];
    double dTolFitOrg;
    double dTolFitPreProcess;
    int32_t iOrgCadId;
    int32_t iExecutionType;
    int32_t aiExecutionTime[2];
    int32_t iDstCadId;
    int32_t aiInputNutFileVer[4];
    int32_t aiOutputNutFileVer[4];
    int32_t iProductId;
    int32_t aiKernelVer[4];
    int32_t aiKernelExecutionTime[2];
    char acFileNameToRead[AX_FILE_NAME_SIZE];
    FILE* pFileToRead;
    char acFileNameToWrite[AX_FILE_NAME_SIZE];
    FILE* pFileToWrite;
    char acFileExtension[AX_FILE_NAME_SIZE];
    char acFileExtensionForBody[AX_FILE_NAME_SIZE];
    char acTopFunctionName[AX_TOP_FUNCTION_NAME_SIZE];
    char acParamFileName[AX_FILE_NAME_SIZE];
    char acTempDirectory[AX_FILE_NAME_SIZE];
    AX_MODEL_SPECIAL_VALUES zSpecial;
    // Filled by the model allocator, in this order.
    _AX_MODEL_QOX3_ENTITY* pzQox3Entity;
    _AX_MODEL_MODIFY_CALLBACK_LISTS* pzModifyCallbackLists;
    _AX_MODEL_WARNING_CALLBACK* pzWarningCallback;
    _AX_MODEL_TEXTS* pzTexts;
    // Switches of the steps before and after automatic stitching; their
    // meaning belongs to the stitching operations.
    int32_t aiPreProcessForAutoStitch[AX_AUTO_STITCH_PRE_PROCESS_NUM];
    int32_t aiPostProcessForAutoStitch[AX_AUTO_STITCH_POST_PROCESS_NUM];
};

// The data record of a body: its primitive and history lists.
struct AX_BODY_DATA {
    AX_LIST_RECORD zPrimitiveList;
    AX_LIST_RECORD zHistoryList;
};

// Index table slots of a body, in record order.
enum AX_BODY_INDEX_KIND : int32_t {
    AX_BODY_INDEX_VERTEX = 0,
    AX_BODY_INDEX_EDGE = 1,
    AX_BODY_INDEX_TSUR = 2,
    AX_BODY_INDEX_LOOP = 3,
    AX_BODY_INDEX_FACE = 4,
    AX_BODY_INDEX_SHELL = 5,
    AX_BODY_INDEX_VOLUME = 6,
    AX_BODY_INDEX_ATTR = 7
};

// A body (type 10).
struct _AX_BODY : AX_RECORD_HEAD {
    // In the model's body list.
    AX_LINK_RECORD zModelLink;
    int32_t iBodyType;
    // 0, 1 loaded, 2 elements cleared for unloading.
    int32_t iLoadF;
    AX_BODY_DATA zData;
    int32_t iInputFileType;
    char acInputFileName[AX_FILE_NAME_SIZE];
    int32_t iInputFileSeek;
    int32_t iOutputFileType;
    char acOutputFileName[AX_FILE_NAME_SIZE];
    int32_t iOutputFileSeek;
    char acTempFileName[AX_FILE_NAME_SIZE];
    char acCrvDataFileName[AX_FILE_NAME_SIZE];
    char acSrfDataFileName[AX_FILE_NAME_SIZE];
    int32_t nPreviewFacet;
    void* apPreviewFacet[AX_BODY_PREVIEW_FACET_NUM];
    double dTolCoinc;
    double dTolZero;
    double dTolFit;
    double dTolLen;
    // The body's unit values while it has no comp rep yet; once it has one
    // they are properties of the comp rep.
    double dShortestCurve;
    double dWeightUnit;
    double dOrgUnit;
    AX_INDEX_TABLE azIndex[AX_BODY_INDEX_TABLE_NUM];
    AX_INDEX_TABLE azIndexStored[AX_BODY_INDEX_TABLE_NUM];
    _AX_BODY_QOX3_ENTITY* pzQox3Entity;
    int32_t aiDummy[2];
};

// Three 64-bit fields of an assembly that start at 0.
struct AX_ASSEMBLY_DATA {
    int64_t aiValue[3];
};

// An assembly (type 16).
struct _AX_ASSEMBLY : AX_RECORD_HEAD {
    // In the model's assembly list.
    AX_LINK_RECORD zModelLink;
    AX_ASSEMBLY_DATA zData;
    mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
    AX_INDEX_TABLE zAttrIndex;
};

// A history (type 13).
struct _AX_HISTORY : AX_RECORD_HEAD {
    // In the body's history list.
    AX_LINK_RECORD zBodyLink;
    int32_t iHistoryType;
    int32_t iDummy1;
    // Primitive or history records.
    AX_ELEMENT* apzOperand[2];
    int32_t aiDummy2[2];
    mox::KxmSmartPtr<vuq::KacQox2Element> pzQox3Element;
};

// A primitive (type 12, its own type).
struct _AX_PRIMITIVE : AX_RECORD_HEAD {
    // In the body's primitive list.
    AX_LINK_RECORD zBodyLink;
    int32_t iColor;
    int32_t iPrimitiveType;
    // The per-kind data record below.
    void* pzPrimitiveData;
    double adMatrix[16];
    int32_t aiDummy[2];
    mox::KxmSmartPtr<vuq::KacQox2Element> pzQox3Element;
};

// Per-kind primitive data. Each starts with the owning primitive; the fields
// of each kind follow where its accessors need them.
struct AX_PRIMITIVE_DATA_HEAD {
    _AX_PRIMITIVE* pzPrimitive;
};

// Vectors and points are x, y, z; plane pointers are plane records owned by
// the record that holds them.
struct _AX_PRM_PLANE : AX_PRIMITIVE_DATA_HEAD {
    double adPoint[3];
    double adVector1[3];
    double adVector2[3];
};
struct _AX_PRM_CLOSE : AX_PRIMITIVE_DATA_HEAD {
    // 1 to 3.
    int32_t iCloseType;
};
struct _AX_PRM_CONE : AX_PRIMITIVE_DATA_HEAD {
    double dHeight;
    double dBottomRadius;
    double dTopRadius;
};
struct _AX_PRM_CUBOID : AX_PRIMITIVE_DATA_HEAD {
    double adVector1[3];
    double adVector2[3];
    double adVector3[3];
    double dLength1;
    double dLength2;
    double dLength3;
    double dThick;
};
struct _AX_PRM_CYLINDER : AX_PRIMITIVE_DATA_HEAD {
    double dHeight;
    double dOuterRadius;
    double dInnerRadius;
};
struct _AX_PRM_DITTO : AX_PRIMITIVE_DATA_HEAD {};
struct _AX_PRM_DRAFT : AX_PRIMITIVE_DATA_HEAD {
    int32_t iDummy;
};
struct _AX_PRM_FACE : AX_PRIMITIVE_DATA_HEAD {
    // 1 or 2.
    int32_t iFaceType;
};
struct _AX_PRM_FILLET : AX_PRIMITIVE_DATA_HEAD {
    int32_t iDummy;
};
struct _AX_PRIMITIVE_GENERAL : AX_PRIMITIVE_DATA_HEAD {};
struct _AX_PRM_MACRO : AX_PRIMITIVE_DATA_HEAD {
    _AX_PRIMITIVE* pzDitto;
};
struct _AX_PRM_OFFSET : AX_PRIMITIVE_DATA_HEAD {
    double dOffset1;
    double dOffset2;
};
struct _AX_PRM_PIPE : AX_PRIMITIVE_DATA_HEAD {
    double dRadius;
};
struct _AX_PRM_PRISM : AX_PRIMITIVE_DATA_HEAD {
    double adVector[3];
    _AX_PRM_PLANE* pzStartPlane;
    _AX_PRM_PLANE* pzEndPlane;
};
struct _AX_PRM_PROJECT : AX_PRIMITIVE_DATA_HEAD {
    double adVector[3];
    _AX_PRM_PLANE* pzPlane;
};
struct _AX_PRM_PYRAMID : AX_PRIMITIVE_DATA_HEAD {
    double adApex[3];
};
struct _AX_PRM_SPHERE : AX_PRIMITIVE_DATA_HEAD {
    double dOuterRadius;
    double dInnerRadius;
};
struct _AX_PRM_SWEEP : AX_PRIMITIVE_DATA_HEAD {
    int32_t iDummy;
};
struct _AX_PRM_TORUS : AX_PRIMITIVE_DATA_HEAD {
    double dSpineRadius;
    double dSectionRadius;
};
struct _AX_PRM_UNKNOWN : AX_PRIMITIVE_DATA_HEAD {
    int32_t iDummy;
};
struct _AX_PRM_VASE : AX_PRIMITIVE_DATA_HEAD {
    _AX_PRM_PLANE* pzLoopPlane;
    double adAxisPoint[3];
    double adAxisVector[3];
    double dStartAngle;
    double dEndAngle;
};
struct _AX_PRM_VOLUME : AX_PRIMITIVE_DATA_HEAD {
    int32_t iDummy;
};

#endif
