// The record table: one row per check error record, in check-id order.
//
// A row starts from the family's generic codes (setter: body 1, creation 2,
// relating 3, text array 11, a text 12, appending 13; getter: null output
// 1, type 11/12, related elements 21/22, kinds 23/24, 25/26, 27/28, data
// length 31) and states what the record differs in:
//   On(kind[, min, max])        the next group of related elements
//   GroupCodes(a, r, k)         its codes: relating, type unreadable, kind
//   IntList / RealList(alloc, stride)  a list the getter hands out as an array
//   IntScalar / RealScalar      a single value in the caller's storage
//   CountsText(format, {slots}, write, read)  a text of counts
//   Items(kind, slot, {formats}, {lists}, {write}, {read})  items of texts
//   SetterCodes / DataCodes     codes of the setter and of the data checks
// st_CheckRecordLayout (tested for every row) holds the rows to their rules.
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"

#include <algorithm>
#include <tuple>

namespace {

// Texts of the data checks that many records share.
const char* const kIllegalData = "Illegal attribute data";
// Some rows pass close variants as literals instead, such as "Illegal Data Length", "Illegal data"
// or "invalid number of data". They differ in wording and case from these constants, so replacing
// a literal by a constant changes the text that row carries.
const char* const kInvalidLength = "Invalid data length";
const char* const kInconsistentLength = "Inconsistent data length";

// Starts from a default-built layout, so a code that no later call or assignment replaces keeps
// the generic value listed at the top of the file. The row has no related elements, values or
// texts yet; callers chain those on. A check id can be used for one row only if lookup by id is to
// reach that row, because the search stops at the first match.
CkRecordLayout Row(int32_t iCheck, const char* acSetter, const char* acGetter)
{
    CkRecordLayout z;
    z.iCheck = iCheck;
    z.acSetter = acSetter;
    z.acGetter = acGetter;
    return z;
}

// A record related to one element, without values.
CkRecordLayout On(int32_t iCheck, const char* acSetter, const char* acGetter, int iType)
{
    // Opens one group with the default bounds and leaves its codes generic. A GroupCodes call
    // chained on the result therefore changes this group, as the row for AX_CHECK_EDGE_BAD_DIR
    // does, while a further On would open a second group behind it.
    return Row(iCheck, acSetter, acGetter).On(iType);
}

// A record related to one trimmed surface.
CkRecordLayout OnSurface(int32_t iCheck, const char* acSetter, const char* acGetter)
{
    // The surface is the row's first group, so a GroupCodes chained straight after this call sets
    // the surface's codes. Rows that chain only lists and texts keep the generic relating code 3
    // and kind codes 23 and 24.
    return Row(iCheck, acSetter, acGetter).On(AX_TYPE_TSUR);
}

// A getter that answers a null attribute like a null output.
CkRecordLayout NullAttribute(CkRecordLayout z, const char* acText)
{
    // Works on its own copy of the row and touches just these two fields, so it can wrap a
    // finished chain without disturbing codes set earlier. The code for the null case stays in
    // iNull: 1 unless the row assigns another, as the UV3D self-intersection row does with 99. The
    // text is passed per row because the records spell it differently ("NULL pointer", "Null
    // pointer", "null pointer", "pzError != 0").
    z.bNullAttribute = true;
    z.acNull = acText;
    return z;
}

// Builds the rows by subject and sorts them by check id at the end, so a new row can be pushed
// wherever it reads best. In a chain the order of calls carries meaning: On opens a group,
// GroupCodes applies to that group, and the lists and scalars number the value slots that Items
// refers to. Slots count from 0 across ints and reals together; a scalar call with n values takes
// n slots, a list takes one slot whatever its stride.
std::vector<CkRecordLayout> MakeTable()
{
    std::vector<CkRecordLayout> v;

    // Records without values.
    v.push_back(On(AX_CHECK_FACE_SMALL, "ck_SetErrorFaceSmall", "ck_GetErrorInfoFaceSmall", AX_TYPE_FACE));
    // A row this plain lives on the generic codes alone. Its setter answers 1 for the body, 2 for
    // creation and 3 for relating the edge; its getter answers 1 for a null output, 11 or 12 for
    // the type, 21 or 22 for the related elements and 23 or 24 for the edge's kind.
    v.push_back(On(AX_CHECK_EDGE_FREE, "ck_SetErrorEdgeFree", "ck_GetErrorInfoEdgeFree", AX_TYPE_EDGE));
    v.push_back(On(AX_CHECK_EDGE_MANY_FACES, "ck_SetErrorEdgeManyFaces", "ck_GetErrorInfoEdgeManyFaces",
                   AX_TYPE_EDGE));
    // The setter's ladder is moved up by one against the generic codes: body 2, creation 3,
    // relating 4. Relating belongs to the group and the other two to the setter, so both
    // GroupCodes and SetterCodes are needed; changing one of them alone would make two steps
    // answer alike or leave a gap.
    v.push_back(On(AX_CHECK_EDGE_BAD_DIR, "ck_SetErrorEdgeBadDir", "ck_GetErrorInfoEdgeBadDir", AX_TYPE_UVCRV)
                    .GroupCodes(4, 23, 24)
                    .SetterCodes(2, 3, 11, 13));
    v.push_back(On(AX_CHECK_CURVE_MAX_NUM_SEG, "ck_SetErrorCurveMaxNumSeg", "ck_GetErrorInfoCurveMaxNumSeg",
                   AX_TYPE_EDGE));
    v.push_back(On(AX_CHECK_SURFACE_MAX_NUM_PATCH, "ck_SetErrorSurfaceMaxNumPatch",
                   "ck_GetErrorInfoSurfaceMaxNumPatch", AX_TYPE_TSUR));
    v.push_back(On(AX_CHECK_CURVE_MAX_ORDER, "ck_SetErrorCurveMaxOrder", "ck_GetErrorInfoCurveMaxOrder",
                   AX_TYPE_EDGE));
    v.push_back(On(AX_CHECK_EDGE_CLOSED, "ck_SetErrorEdgeClosed", "ck_GetErrorInfoEdgeClosed", AX_TYPE_EDGE));
    v.push_back(On(AX_CHECK_FACE_CLOSED, "ck_SetErrorFaceClosed", "ck_GetErrorInfoFaceClosed", AX_TYPE_FACE));
    // The loop's face, then its edges; the getter finds the loop again.
    v.push_back(Row(AX_CHECK_LOOP_DIRECTION, "ck_SetErrorLoopDirection", "ck_GetErrorInfoLoopDirection")
                    .On(AX_TYPE_FACE)
                    .On(CK_ANY_TYPE, 1, CK_UNBOUNDED)
                    .GroupCodes(4, 31, 31));
    // A single face is related although the record is about several regions; the row has no value
    // slots, so the number of regions is not stored in it.
    v.push_back(On(AX_CHECK_FACE_MULTI_REGION, "ck_SetErrorFaceMultiRegion", "ck_GetErrorInfoFaceMultiRegion",
                   AX_TYPE_FACE));
    // Owned by the body, related to nothing.
    v.push_back(Row(AX_CHECK_BODY_MULTI_VOLUME, "ck_SetErrorBodyMultiVolume", "ck_GetErrorInfoBodyMultiVolume")
                    .SetterCodes(1, 1, 11, 13));
    v.push_back(On(AX_CHECK_VOLUME_VOID, "ck_SetErrorVolumeVoid", "ck_GetErrorInfoVolumeVoid", AX_TYPE_VOLUME));

    // Records of edges and UV curves.
    const auto ShortLength = [](int32_t iCheck, const char* acSetter, const char* acGetter) {
        // One real in one text, shared by the two records below that differ just in id and
        // function names. The setter's steps run 1 body, 2 creation, 3 relating (generic), 4 for
        // the text array as well as for the text, 5 appending.
        CkRecordLayout z = Row(iCheck, acSetter, acGetter)
                               .On(AX_TYPE_EDGE)
                               .RealScalar()
                               .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {0}, {4}, {31})
                               .SetterCodes(1, 2, 4, 5)
                               .DataCodes(1, 42, "invalid number of data");
        // No chained call sets the code for an unreadable data length, so it is assigned after the
        // chain; without this line the getter's generic 31 would remain, which this row already
        // uses for reading its text. With it the getter's codes stay apart: 41 for the length, 42
        // for a wrong number of texts, 31 for the text.
        z.iDataLen = 41;
        return z;
    };
    v.push_back(ShortLength(AX_CHECK_CURVE_SHORT, "ck_SetErrorCurveShort", "ck_GetErrorInfoCurveShort"));
    v.push_back(ShortLength(AX_CHECK_EDGE_SMALL_STEP, "ck_SetErrorEdgeSmallStep", "ck_GetErrorInfoEdgeSmallStep"));
    // Each text holds one pair, and slots 0 and 1 split it over two lists: three texts give two
    // lists of three reals, not one of six. Both lists name 32 as their allocation code, so a
    // caller cannot tell from it which of the two failed.
    v.push_back(Row(AX_CHECK_CURVE_CUSP, "ck_SetErrorCurveCusp", "ck_GetErrorInfoCurveCusp")
                    .On(AX_TYPE_EDGE)
                    .RealList(32)
                    .RealList(32)
                    .Items(CK_RUN_REST, 0, {CK_TEXT_EE}, {0, 1}, {12}, {33}));
    // The format letters follow the slots: D takes the int of slot 0, E the real of slot 1.
    // Swapping the two list calls without changing {0, 1} would pair an int format with a real
    // list. Here the lists fail with codes of their own, 32 and 33, and reading a text with 34.
    v.push_back(Row(AX_CHECK_CURVE_SHORT_SEG, "ck_SetErrorCurveShortSeg", "ck_GetErrorInfoCurveShortSeg")
                    .On(AX_TYPE_EDGE)
                    .IntList(32)
                    .RealList(33)
                    .Items(CK_RUN_REST, 0, {CK_TEXT_DE}, {0, 1}, {12}, {34}));
    // A stride of 2 keeps both ints of a text in one list, so slot 0 alone feeds the two fields of
    // the format. Four texts give eight ints, with text i at positions 2i and 2i + 1.
    v.push_back(Row(AX_CHECK_CURVE_SEG_G0, "ck_SetErrorCurveSegG0", "ck_GetErrorInfoCurveSegG0")
                    .On(AX_TYPE_EDGE)
                    .IntList(32, 2)
                    .Items(CK_RUN_REST, 0, {CK_TEXT_DD}, {0}, {12}, {33}));
    // Unlike the other edge rows around it that hold a run of texts, this one names a data check
    // of its own: at least the code and message of an empty or missing gap list belong to the
    // record, 32 with "No Gap error". That 32 is also the allocation code of the first list.
    v.push_back(Row(AX_CHECK_CURVE_SEG_G2, "ck_SetErrorCurveSegG2", "ck_GetErrorInfoCurveSegG2")
                    .On(AX_TYPE_EDGE)
                    .RealList(32)
                    .RealList(33)
                    .Items(CK_RUN_REST, 0, {CK_TEXT_EE}, {0, 1}, {12}, {34})
                    .DataCodes(1, 32, "No Gap error"));
    // The two parameters of a crossing stay side by side in one list of stride 2, so the caller
    // walks it in steps of two. Allocation and reading share the code 32.
    v.push_back(Row(AX_CHECK_CURVE_SELF_INT, "ck_SetErrorCurveSelfInt", "ck_GetErrorInfoCurveSelfInt")
                    .On(AX_TYPE_EDGE)
                    .RealList(32, 2)
                    .Items(CK_RUN_REST, 0, {CK_TEXT_EE}, {0}, {12}, {32}));
    // One int in the caller's storage, so no list is allocated and no allocation code is given.
    // The setter goes from the generic relating code 3 straight to 5, which stands for the text
    // array and the text, and then to 6 for appending.
    v.push_back(Row(AX_CHECK_CURVE_ANALYTIC, "ck_SetErrorCurveAnalytic", "ck_GetErrorInfoCurveAnalytic")
                    .On(AX_TYPE_EDGE)
                    .IntScalar()
                    .Items(CK_RUN_ONE, 0, {CK_TEXT_D}, {0}, {5}, {33})
                    .SetterCodes(1, 2, 5, 6)
                    .DataCodes(1, 32, "Illegal Data Length"));
    // Groups of inflections of their own lengths: the texts are written and
    // read by the record's own files.
    v.push_back(Row(AX_CHECK_CURVE_INFLECTION, "ck_SetErrorCurveInflection", "ck_GetErrorInfoCurveInflection")
                    .On(AX_TYPE_EDGE)
                    .SetterCodes(1, 2, 11, 15));
    // The real comes first here and the int second, the reverse of the short-segment row, so the
    // list calls and the format are reversed with it. The related element is a UV curve, not an
    // edge.
    v.push_back(Row(AX_CHECK_EDGE_PASS_POLE, "ck_SetErrorEdgePassPole", "ck_GetErrorInfoEdgePassPole")
                    .On(AX_TYPE_UVCRV)
                    .RealList(32)
                    .IntList(33)
                    .Items(CK_RUN_REST, 0, {CK_TEXT_ED}, {0, 1}, {12}, {34}));
    // Owned by the body of the UV curve's edge.
    v.push_back(NullAttribute(Row(AX_CHECK_EDGES_ACUTE_CONNECTION, "ck_SetErrorEdgesAcuteConnection",
                                  "ck_GetErrorInfoEdgesAcuteConnection")
                                  .On(AX_TYPE_UVCRV)
                                  .GroupCodes(4, 23, 24)
                                  .RealScalar()
                                  .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {0}, {5}, {32})
                                  .SetterCodes(2, 3, 5, 6)
                                  .DataCodes(1, 32, kIllegalData),
                              "NULL pointer"));
    // The getter reads only the texts asked for, into the caller's storage.
    v.push_back(Row(AX_CHECK_FACES_ACUTE_CONNECTION, "ck_SetErrorFacesAcuteConnection",
                    "ck_GetErrorInfoFacesAcuteConnection")
                    .On(AX_TYPE_EDGE)
                    .GroupCodes(4, 23, 24)
                    .RealList(32)
                    .RealList(32)
                    .RealList(32, 6)
                    .Items(CK_RUN_ONE, 0, {CK_TEXT_EE, CK_TEXT_EEE, CK_TEXT_EEE}, {0, 1, 2}, {5}, {32})
                    .SetterCodes(1, 3, 11, 6)
                    .DataCodes(3, 32, kIllegalData));
    // One length per related UV curve; the merging setter fails with 99
    // throughout.
    CkRecordLayout zUv3dShort = NullAttribute(Row(AX_CHECK_UV3D_SHORT, "ck_SetErrorUv3dShort",
                                                  "ck_GetErrorInfoUv3dShort")
                                                  .On(AX_TYPE_UVCRV, 1, CK_UNBOUNDED)
                                                  .GroupCodes(99, 23, 24)
                                                  .RealList(30)
                                                  .Items(CK_RUN_REST, 0, {CK_TEXT_E}, {0}, {99}, {31})
                                                  .SetterCodes(99, 99, 99, 99),
                                              "NULL pointer");
    // Completes the 99s: the chain covers body, creation, relating, the texts and appending, but
    // the setter's refusal code has no chained call and would otherwise keep its default. The
    // getter is not part of this and still answers with separate codes such as 30 for the list and
    // 31 for a text.
    zUv3dShort.iRefuse = 99;
    v.push_back(zUv3dShort);

    // Records of trimmed surfaces.
    v.push_back(OnSurface(AX_CHECK_SURFACE_SELF_INTERSECT, "ck_SetErrorSurfaceSelfIntersect",
                          "ck_GetErrorInfoSurfaceSelfIntersect")
                    .RealList(41, 4)
                    .CountsText(CK_TEXT_D, {0}, 12, 32)
                    .Items(CK_RUN_COUNTED, 0, {CK_TEXT_EE, CK_TEXT_EE}, {0}, {12}, {42})
                    .DataCodes(2, 34, kInconsistentLength, 34, "Inconsistent singular point number"));
    // Two independent groups of pairs behind one text with two counts. Slot 0 of the counts
    // governs lists 0 and 1, slot 1 governs lists 2 and 3. With counts 3 and 2 the record has 1 +
    // 3 + 2 = 6 texts: the first is the counts, the next three fill the first two lists, the last
    // two the others. The codes tell the groups apart: 41 to 43 for the first, 46 to 48 for the
    // second.
    v.push_back(OnSurface(AX_CHECK_SURFACE_CREASE, "ck_SetErrorSurfaceCrease", "ck_GetErrorInfoSurfaceCrease")
                    .RealList(41)
                    .RealList(42)
                    .RealList(46)
                    .RealList(47)
                    .CountsText(CK_TEXT_DD, {0, 1}, 12, 32)
                    .Items(CK_RUN_COUNTED, 0, {CK_TEXT_EE}, {0, 1}, {12}, {43})
                    .Items(CK_RUN_COUNTED, 1, {CK_TEXT_EE}, {2, 3}, {12}, {48})
                    .DataCodes(2, 34, kInconsistentLength, 34, "Inconsistent crease number"));
    // One text of three reals is dealt to two lists: the first two reals go to slot 0, whose
    // stride is 2, and the third to slot 1. For a count of 2 that gives four reals in the first
    // list, two in the second and three texts in all, the count included.
    v.push_back(OnSurface(AX_CHECK_SURFACE_UV_PARALLEL, "ck_SetErrorSurfaceUvParallel",
                          "ck_GetErrorInfoSurfaceUvParallel")
                    .RealList(41, 2)
                    .RealList(42)
                    .CountsText(CK_TEXT_D, {0}, 12, 32)
                    .Items(CK_RUN_COUNTED, 0, {CK_TEXT_EEE}, {0, 1}, {12}, {43})
                    .DataCodes(2, 34, kInconsistentLength, 34, "Inconsistent singular point number"));
    // Built like the crease row, with an int and a real per text instead of two reals. The second
    // number of Items picks the count and the braces pick the lists, so the second run needs both
    // 1 and {2, 3}; leaving either at the first run's value would size or fill the wrong lists.
    v.push_back(OnSurface(AX_CHECK_SURFACE_NARROW_PATCH, "ck_SetErrorSurfaceNarrowPatch",
                          "ck_GetErrorInfoSurfaceNarrowPatch")
                    .IntList(41)
                    .RealList(42)
                    .IntList(44)
                    .RealList(45)
                    .CountsText(CK_TEXT_DD, {0, 1}, 12, 32)
                    .Items(CK_RUN_COUNTED, 0, {CK_TEXT_DE}, {0, 1}, {12}, {43})
                    .Items(CK_RUN_COUNTED, 1, {CK_TEXT_DE}, {2, 3}, {12}, {46})
                    .DataCodes(2, 34, kInconsistentLength, 34, "Inconsistent crease number"));
    // No count is stored: the run takes the texts there are, one patch a text. Three int lists and
    // one real list match the four fields of the format in order. The setter's codes are not in
    // rising order along its steps: 11 for the text array, then 5 for a text, then 6 for
    // appending.
    v.push_back(OnSurface(AX_CHECK_SURFACE_BAD_ASPECT_PATCH, "ck_SetErrorSurfaceBadAspectPatch",
                          "ck_GetErrorInfoSurfaceBadAspectPatch")
                    .IntList(41)
                    .IntList(42)
                    .IntList(43)
                    .RealList(44)
                    .Items(CK_RUN_REST, 0, {CK_TEXT_DDDE}, {0, 1, 2, 3}, {5}, {51})
                    .SetterCodes(1, 2, 11, 6)
                    .DataCodes(1, 32, "Illegal Data Length"));
    // The int and the real are separate scalars, yet they share one numbering, so the int is slot
    // 0 and the real slot 1. The one text fills both, and the data check asks for that one text.
    v.push_back(OnSurface(AX_CHECK_SURFACE_BAD_ASPECT, "ck_SetErrorSurfaceBadAspect",
                          "ck_GetErrorInfoSurfaceBadAspect")
                    .IntScalar()
                    .RealScalar()
                    .Items(CK_RUN_ONE, 0, {CK_TEXT_DE}, {0, 1}, {5}, {33})
                    .SetterCodes(1, 2, 5, 6)
                    .DataCodes(1, 32, "Illegal Data Length"));
    // Only an int is kept per item, so each run has a single list. The counts 2 and 3 would give 1
    // + 2 + 3 = 6 texts, the first two items going to list 0 and the next three to list 1. The
    // getter's codes alternate by run: 41 allocates and 42 reads the first, 43 allocates and 44
    // reads the second.
    v.push_back(OnSurface(AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH, "ck_SetErrorSurfaceRelativelyNarrowPatch",
                          "ck_GetErrorInfoSurfaceRelativelyNarrowPatch")
                    .IntList(41)
                    .IntList(43)
                    .CountsText(CK_TEXT_DD, {0, 1}, 12, 32)
                    .Items(CK_RUN_COUNTED, 0, {CK_TEXT_D}, {0}, {12}, {42})
                    .Items(CK_RUN_COUNTED, 1, {CK_TEXT_D}, {1}, {12}, {44})
                    .DataCodes(2, 34, kInconsistentLength, 34, "Inconsistent crease number"));
    // The one record of plain "%ld" texts, each list after its own count.
    // Counts that do not fit the texts are refused like a negative length.
    CkRecordLayout zUnused = OnSurface(AX_CHECK_SURFACE_UNUSED_PATCH, "ck_SetErrorSurfaceUnusedPatch",
                                       "ck_GetErrorInfoSurfaceUnusedPatch2")
                                 .IntList(34, 1, "Cannot allocate memory")
                                 .IntList(37, 1, "Cannot allocate memory")
                                 .CountsText(CK_TEXT_L, {0}, 12, 33)
                                 .Items(CK_RUN_COUNTED, 0, {CK_TEXT_L}, {0}, {12}, {35})
                                 .CountsText(CK_TEXT_L, {1}, 12, 36)
                                 .Items(CK_RUN_COUNTED, 1, {CK_TEXT_L}, {1}, {12}, {35})
                                 .DataCodes(0, 32, "Illegal data");
    // Assigned outside the chain, as the list calls carry the same message only for their own
    // allocations. The order of the four calls above is the order of the texts: with counts 2 and
    // 1 the record reads count, two items, count, one item, five texts in all, so the place of the
    // second count depends on the first.
    zUnused.acTextAlloc = "Cannot allocate memory";
    v.push_back(zUnused);

    v.push_back(On(AX_CHECK_EDGE_ANALYTIC, "ck_SetErrorEdgeAnalytic", "ck_GetErrorInfoEdgeAnalytic", AX_TYPE_EDGE));
    v.push_back(On(AX_CHECK_FACE_ANALYTIC, "ck_SetErrorFaceAnalytic", "ck_GetErrorInfoFaceAnalytic", AX_TYPE_FACE));
    // A pair of reals per crossing; every failure is 99 and the related
    // element's kind is not examined.
    {
        // NullAttribute encloses the whole chain and gives this record's own text for the null
        // case. The related element is declared with CK_ANY_TYPE, so its group codes are there to
        // complete the row's 99s; the list of stride 2 keeps each crossing's pair together.
        CkRecordLayout z = NullAttribute(Row(AX_CHECK_UV3D_SELF_INT, "ck_SetErrorUv3dSelfInt",
                                             "ck_GetErrorInfoUv3dSelfInt")
                                             .On(CK_ANY_TYPE)
                                             .GroupCodes(99, 99, 99)
                                             .RealList(99, 2)
                                             .Items(CK_RUN_REST, 0, {CK_TEXT_EE}, {0}, {99}, {99})
                                             .SetterCodes(99, 99, 99, 99),
                                         "pzError != 0");
        // These seven fields have no chained call, so they are assigned one by one. Any of them
        // left out would let a generic code through, for instance 1 for a null output, 11 or 12
        // for the type, 21 or 22 for the related elements or 31 for the data length, and a caller
        // could then see something other than 99.
        z.iRefuse = 99;
        z.iNull = 99;
        z.iTypeRead = 99;
        z.iType = 99;
        z.iRelRead = 99;
        z.iRelCount = 99;
        z.iDataLen = 99;
        v.push_back(z);
    }
    v.push_back(On(AX_CHECK_CURVE_LINEAR_HIGH_DEGREE, "ck_SetErrorCurveLinearHighDegree",
                   "ck_GetErrorInfoCurveLinearHighDegree", AX_TYPE_EDGE));
    // Same shift as in the bad-direction row: body 2, creation 3, relating 4, while the text array
    // and appending keep 11 and 13. NullAttribute goes round the whole chain and leaves these
    // codes as they are.
    v.push_back(NullAttribute(On(AX_CHECK_UV3D_MAX_NUM_SEG, "ck_SetErrorUv3dMaxNumSeg",
                                 "ck_GetErrorInfoUv3dMaxNumSeg", AX_TYPE_UVCRV)
                                  .GroupCodes(4, 23, 24)
                                  .SetterCodes(2, 3, 11, 13),
                              "NULL pointer"));
    v.push_back(On(AX_CHECK_FACE_SMALL_WITH_UV3D, "ck_SetErrorFaceSmallWithUv3d",
                   "ck_GetErrorInfoFaceSmallWithUv3d", AX_TYPE_FACE));
    v.push_back(On(AX_CHECK_FACE_NARROW_EVERYWHERE, "ck_SetErrorFaceNarrowEverywhere", "ck_GetErrorInfoFaceNarrowEverywhere",
                   AX_TYPE_FACE));
    // Six reals per item are spread over three texts of two, so a count of 2 makes 1 + 2 * 3 = 7
    // texts and a list of twelve reals. Each of the three texts has its own code on both sides:
    // 21, 22, 23 when written and 42, 43, 44 when read. That is why appending moves up to 24, past
    // the text codes.
    v.push_back(OnSurface(AX_CHECK_SURFACE_REVERSED_NORMAL, "ck_SetErrorSurfaceReversedNormal",
                          "ck_GetErrorInfoSurfaceReversedNormal")
                    .GroupCodes(4, 23, 24)
                    .RealList(41, 6)
                    .CountsText(CK_TEXT_D, {0}, 12, 33)
                    .Items(CK_RUN_COUNTED, 0, {CK_TEXT_EE, CK_TEXT_EE, CK_TEXT_EE}, {0}, {21, 22, 23}, {42, 43, 44})
                    .SetterCodes(2, 3, 11, 24)
                    .DataCodes(2, 32, kInconsistentLength, 34, kInconsistentLength));
    // The one record with codes of its own throughout.
    CkRecordLayout zZero = OnSurface(AX_CHECK_SURFACE_ZERO_NORMAL, "ck_SetErrorSurfaceZeroNormal",
                                     "ck_GetErrorInfoSurfaceZeroNormal")
                               .GroupCodes(5, 6, 7)
                               .RealList(21, 2)
                               .RealList(22)
                               .CountsText(CK_TEXT_D, {0}, 12, 13)
                               .Items(CK_RUN_COUNTED, 0, {CK_TEXT_EEE}, {0, 1}, {13}, {23})
                               .SetterCodes(3, 4, 11, 14)
                               .DataCodes(2, 12, kInconsistentLength, 14, kInconsistentLength);
    // The setter's codes then run without repeats in the order of its steps: 2 refusal, 3 body, 4
    // creation, 5 relating, 11 text array, 12 the count, 13 an item, 14 appending.
    zZero.iRefuse = 2;
    // From here on the getter's codes, again rising along its steps: 2 and 3 for the type, 4 and 5
    // for the related elements, 6 and 7 for the surface's kind, 11 for the data length, 12 for a
    // wrong length, 13 for the count, 14 for a count that disagrees, 21 and 22 for the lists, 23
    // for an item. The null output keeps the generic 1. Setter and getter are numbered apart, so a
    // 5 from one has nothing to do with a 5 from the other.
    zZero.iTypeRead = 2;
    zZero.iType = 3;
    zZero.iRelRead = 4;
    zZero.iRelCount = 5;
    zZero.iDataLen = 11;
    v.push_back(zZero);
    // Differs from a plain edge row by the null case alone. All its codes stay generic; the
    // message is in lower case here and is kept as a text of this record.
    v.push_back(NullAttribute(On(AX_CHECK_CURVE_HIGH_DEGREE_CONIC, "ck_SetErrorCurveHighDegreeConic",
                                 "ck_GetErrorInfoCurveHighDegreeConic", AX_TYPE_EDGE),
                              "null pointer"));
    v.push_back(On(AX_CHECK_VOLUME_ENTIRELY_NARROW, "ck_SetErrorVolumeEntirelyNarrow",
                   "ck_GetErrorInfoVolumeEntirelyNarrow", AX_TYPE_VOLUME));
    v.push_back(On(AX_CHECK_FACE_SMALL_IN_UV, "ck_SetErrorFaceSmallInUv", "ck_GetErrorInfoFaceSmallInUv",
                   AX_TYPE_FACE));

    // Records that relate several elements: gaps, crossings, vertex groups.
    {
        // Sets the one getter code that the chain cannot, on a copy, so a row can be passed
        // straight to push_back without a named variable. It wraps the finished row; the codes of
        // DataCodes inside are separate and are not changed by it.
        const auto DataLengthCode = [](CkRecordLayout z, int iCode) {
            z.iDataLen = iCode;
            return z;
        };
        // The face, then the edge; the point of the gap and the gap.
        v.push_back(DataLengthCode(Row(AX_CHECK_EDGE_SURFACE_GAP, "ck_SetErrorEdgeSurfaceGap",
                                       "ck_GetErrorInfoEdgeSurfaceGap")
                                       .On(AX_TYPE_FACE)
                                       .GroupCodes(5, 23, 24)
                                       .On(AX_TYPE_EDGE)
                                       .GroupCodes(6, 25, 26)
                                       .RealScalar(4)
                                       .Items(CK_RUN_ONE, 0, {CK_TEXT_EEE}, {0, 1, 2}, {7}, {51})
                                       .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {3}, {8}, {52})
                                       .SetterCodes(3, 4, 7, 9)
                                       .DataCodes(2, 42, kInvalidLength),
                                   41));
        // The edge, then the face of each UV curve (a seam edge's one face
        // once); the parameter, a pair per UV curve, the gap.
        v.push_back(DataLengthCode(Row(AX_CHECK_UV_CURVE_GAP, "ck_SetErrorUvCurveGap", "ck_GetErrorInfoUvCurveGap")
                                       .On(AX_TYPE_EDGE)
                                       .GroupCodes(21, 23, 24)
                                       .On(AX_TYPE_FACE, 1, 2)
                                       .GroupCodes(22, 23, 24)
                                       .RealScalar(6)
                                       .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {0}, {31}, {51})
                                       .Items(CK_RUN_ONE, 0, {CK_TEXT_EE}, {1, 2}, {32}, {52})
                                       .Items(CK_RUN_ONE, 0, {CK_TEXT_EE}, {3, 4}, {32}, {52})
                                       .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {5}, {33}, {53})
                                       .SetterCodes(1, 2, 31, 34)
                                       .DataCodes(4, 42, kInvalidLength),
                                   41));
        // Vertex, first edge, second edge (omitted when the first); the gap.
        v.push_back(Row(AX_CHECK_EDGE_TERMINAL_GAP, "ck_SetErrorEdgeTerminalGap", "ck_GetErrorInfoEdgeTerminalGap")
                        .On(AX_TYPE_VERTEX)
                        .GroupCodes(23, 23, 24)
                        .On(AX_TYPE_EDGE)
                        .GroupCodes(24, 25, 26)
                        .On(AX_TYPE_EDGE, 0, 1)
                        .GroupCodes(25, 25, 26)
                        .RealScalar()
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {0}, {31}, {33})
                        .SetterCodes(21, 22, 31, 32)
                        .DataCodes(1, 32, kIllegalData));
        // Vertex first, then edge: the two groups are matched in the order of the On calls, with
        // kind codes 23 and 24 for the first and 25 and 26 for the second. The creation code is 3,
        // not the generic 2, and relating goes on with 4 and 5.
        v.push_back(Row(AX_CHECK_EDGE_VERTEX_GAP, "ck_SetErrorEdgeVertexGap", "ck_GetErrorInfoEdgeVertexGap")
                        .On(AX_TYPE_VERTEX)
                        .GroupCodes(4, 23, 24)
                        .On(AX_TYPE_EDGE)
                        .GroupCodes(5, 25, 26)
                        .RealScalar()
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {0}, {5}, {33})
                        .SetterCodes(1, 3, 5, 6)
                        .DataCodes(1, 32, kIllegalData));
        // The loop's face, then the vertices and edges of the two places,
        // which the getter tells apart by kind; the gap.
        const auto LoopGap = [&](int32_t iCheck, const char* acSetter, const char* acGetter) {
            // The second group takes any kind because vertices and edges are mixed in it; its
            // bounds of 2 to 4 give a record of three to five related elements with the face. The
            // setter relates them under 10 and 11, leaving 1 and 2 for the steps before and 21 and
            // 22 for the text and appending.
            return Row(iCheck, acSetter, acGetter)
                .On(AX_TYPE_FACE)
                .GroupCodes(10, 23, 24)
                .On(CK_ANY_TYPE, 2, 4)
                .GroupCodes(11, 25, 26)
                .RealScalar()
                .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {0}, {21}, {33})
                .SetterCodes(1, 2, 21, 22)
                .DataCodes(1, 32, kIllegalData);
        };
        v.push_back(LoopGap(AX_CHECK_LOOP_GAP, "ck_SetErrorLoopGap", "ck_GetErrorInfoLoopGap"));
        // Same layout as the row before it, from the same lambda; only the id, the function names
        // and the null case differ. A change to LoopGap therefore changes both records.
        v.push_back(NullAttribute(LoopGap(AX_CHECK_LOOP_GAP_WITH_UV3D, "ck_SetErrorLoopGapWithUv3d",
                                          "ck_GetErrorInfoLoopGapWithUv3d"),
                                  "Null pointer"));
        // The three reals are three scalar slots filled by one text, so the data check asks for
        // one text, not three. Relating answers 11 for the vertex and 12 for the face, between the
        // setter's 1 and 2 and its 21 and 22.
        v.push_back(Row(AX_CHECK_VERTEX_SURFACE_GAP, "ck_SetErrorVertexSurfaceGap", "ck_GetErrorInfoVertexSurfaceGap")
                        .On(AX_TYPE_VERTEX)
                        .GroupCodes(11, 23, 24)
                        .On(AX_TYPE_FACE)
                        .GroupCodes(12, 25, 26)
                        .RealScalar(3)
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_EEE}, {0, 1, 2}, {21}, {33})
                        .SetterCodes(1, 2, 21, 22)
                        .DataCodes(1, 32, kIllegalData));
        // A pair per crossing, as many as there are texts: the first UV
        // curve, then the second (omitted when the same).
        const auto Crossing = [](int32_t iCheck, const char* acSetter, const char* acGetter, int iAttach,
                                 int iTypeRead, int iKind) {
            // Gives the elements and the list but no Items and no setter codes, so each caller
            // must chain both. The second curve's relating code is derived as iAttach + 1: with 25
            // the curves answer 25 and 26, with 4 they answer 4 and 5. The getter's two kind codes
            // are the same for both curves. Bounds of 0 to 1 let the second curve be absent when
            // it is the first one again.
            return Row(iCheck, acSetter, acGetter)
                .On(AX_TYPE_UVCRV)
                .GroupCodes(iAttach, iTypeRead, iKind)
                .On(AX_TYPE_UVCRV, 0, 1)
                .GroupCodes(iAttach + 1, iTypeRead, iKind)
                .RealList(32, 2);
        };
        // The setter's codes continue round those of the lambda: 22 body, 23 creation, 25 and 26
        // relating, then 31 text array, 32 a text, 33 appending. In the getter 32 stands both for
        // the list's allocation and for a text that cannot be read. Five crossings are five texts
        // and ten reals.
        v.push_back(Crossing(AX_CHECK_LOOP_SELF_INTERSECT, "ck_SetErrorLoopSelfIntersect",
                             "ck_GetErrorInfoLoopSelfIntersect", 25, 25, 26)
                        .Items(CK_RUN_REST, 0, {CK_TEXT_EE}, {0}, {32}, {32})
                        .SetterCodes(22, 23, 31, 33));
        // Relating starts at 4 here, so the setter's ladder is 2 body, 3 creation, 4 and 5
        // relating, 11 text array, 12 a text, 13 appending. The kind codes are the pair 23 and 24
        // for both curves.
        v.push_back(Crossing(AX_CHECK_LOOPS_INTERSECT, "ck_SetErrorLoopsIntersect", "ck_GetErrorInfoLoopsIntersect", 4,
                             23, 24)
                        .Items(CK_RUN_REST, 0, {CK_TEXT_EE}, {0}, {12}, {32})
                        .SetterCodes(2, 3, 11, 13));
        // Equal to the loop self-intersection row in its elements, list, texts and codes; only the
        // id and the function names set the two apart. Callers read its pairs in the same way.
        v.push_back(Crossing(AX_CHECK_FACE_PARTLY_SMALL, "ck_SetErrorFacePartlySmall",
                             "ck_GetErrorInfoFacePartlySmall", 25, 25, 26)
                        .Items(CK_RUN_REST, 0, {CK_TEXT_EE}, {0}, {32}, {32})
                        .SetterCodes(22, 23, 31, 33));
        // The pairs then two points: the elements by the row, the texts by
        // the members themselves (no points without pairs). 193 answers
        // every failure with 99.
        v.push_back(Row(AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D, "ck_SetErrorLoopSelfIntersectWithUv3d",
                        "ck_GetErrorInfoLoopSelfIntersectWithUv3d")
                        .On(AX_TYPE_UVCRV)
                        .GroupCodes(99, 99, 99)
                        .On(AX_TYPE_UVCRV, 0, 1)
                        .GroupCodes(99, 99, 99)
                        .SetterCodes(99, 99, 99, 99));
        // As in the row before, the row lists no values and no Items, so it describes the related
        // curves alone. Its codes are separate ones, not 99: 2 body, 3 creation, 4 and 5 relating,
        // 11 and 13 for the text array and appending.
        v.push_back(Row(AX_CHECK_LOOPS_INTERSECT_WITH_UV3D, "ck_SetErrorLoopsIntersectWithUv3d",
                        "ck_GetErrorInfoLoopsIntersectWithUv3d")
                        .On(AX_TYPE_UVCRV)
                        .GroupCodes(4, 23, 24)
                        .On(AX_TYPE_UVCRV, 0, 1)
                        .GroupCodes(5, 23, 24)
                        .SetterCodes(2, 3, 11, 13));
        // The parameters on each UV curve, the gap, the two 3D points.
        CkRecordLayout zUv3dGap = DataLengthCode(
            NullAttribute(Row(AX_CHECK_UV3D_GAP, "ck_SetErrorUv3dGap", "ck_GetErrorInfoUv3dGap")
                              .On(AX_TYPE_EDGE)
                              .GroupCodes(21, 23, 24)
                              .On(AX_TYPE_FACE, 1, 2)
                              .GroupCodes(22, 25, 26)
                              .RealList(41, 2)
                              .RealScalar()
                              .RealList(52, 6)
                              .Items(CK_RUN_ONE, 0, {CK_TEXT_EE}, {0}, {31}, {41})
                              .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {1}, {31}, {51})
                              .Items(CK_RUN_ONE, 0, {CK_TEXT_EEE, CK_TEXT_EEE}, {2}, {31}, {52})
                              .SetterCodes(2, 3, 31, 33)
                              .DataCodes(4, 32, kInvalidLength),
                          "Null pointer"),
            31);
        // The getter's opening codes are moved to 11, 12 and 13, where the generic ones would be
        // 1, 11 and 12. All three must move together: with iNull alone at 11, a null output and an
        // unreadable type would answer the same. The values come from four texts, as the data
        // check states: a pair into slot 0, one real into slot 1, and six reals in two texts into
        // slot 2.
        zUv3dGap.iNull = 11;
        zUv3dGap.iTypeRead = 12;
        zUv3dGap.iType = 13;
        v.push_back(zUv3dGap);
        // A group of vertices of any number; the getter checks no kinds.
        v.push_back(Row(AX_CHECK_VERTICES_CONCENTRATED, "ck_SetErrorVerticesConcentrated",
                        "ck_GetErrorInfoVerticesConcentrated")
                        .On(CK_ANY_TYPE, 0, CK_UNBOUNDED)
                        .GroupCodes(4, 23, 24)
                        .SetterCodes(1, 3, 11, 13));
        // Two edges; a pair of parameters per common point, handed out as
        // two lists.
        v.push_back(Row(AX_CHECK_EDGES_COINCIDENT_POINT, "ck_SetErrorEdgesCoincidentPoint",
                        "ck_GetErrorInfoEdgesCoincidentPoint")
                        .On(AX_TYPE_EDGE, 2, 2)
                        .GroupCodes(5, 25, 26)
                        .RealList(32)
                        .RealList(32)
                        .Items(CK_RUN_REST, 0, {CK_TEXT_EE}, {0, 1}, {12}, {33})
                        .SetterCodes(2, 3, 11, 13));
    }

    // Records of curve and surface shapes.
    {
        // Two scalars from one text, in slot order. The text array and the text share the code 12,
        // so the setter answers 1, 2, 3, 12 or 13 along its steps.
        v.push_back(Row(AX_CHECK_CURVE_MIN_CURVATURE_RADIUS, "ck_SetErrorCurveMinCurvatureRadius",
                        "ck_GetErrorInfoCurveMinCurvatureRadius")
                        .On(AX_TYPE_EDGE)
                        .RealScalar(2)
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_EE}, {0, 1}, {12}, {33})
                        .SetterCodes(1, 2, 12, 13)
                        .DataCodes(1, 32, kInvalidLength));
        // Direction, the pair of control-point rows, the gap; as many gaps as
        // there are texts.
        v.push_back(OnSurface(AX_CHECK_SURFACE_PATCH_G0, "ck_SetErrorSurfacePatchG0", "ck_GetErrorInfoSurfacePatchG0")
                        .IntList(32)
                        .IntList(33, 2)
                        .RealList(34)
                        .Items(CK_RUN_REST, 0, {CK_TEXT_DDDE}, {0, 1, 2}, {12}, {35}));
        // The getter turns every direction but 0 into 1.
        v.push_back(OnSurface(AX_CHECK_SURFACE_PATCH_G2, "ck_SetErrorSurfacePatchG2", "ck_GetErrorInfoSurfacePatchG2")
                        .IntList(31)
                        .RealList(32)
                        .RealList(33)
                        .Items(CK_RUN_REST, 0, {CK_TEXT_DEE}, {0, 1, 2}, {12}, {33})
                        .SetterCodes(1, 2, 11, 21)
                        .DataCodes(1, 32, "No Gap error"));
        // A direction code, then one or two widths by the code: the texts
        // are written and read by the record's own files.
        v.push_back(OnSurface(AX_CHECK_SURFACE_SMALL, "ck_SetErrorSurfaceSmall", "ck_GetErrorInfoSurfaceSmall")
                        .SetterCodes(1, 2, 11, 11)
                        .DataCodes(2, 32, "Data length must be 2"));
        // The orders come from the surface's geometry.
        v.push_back(OnSurface(AX_CHECK_SURFACE_MAX_ORDER, "ck_SetErrorSurfaceMaxOrder",
                              "ck_GetErrorInfoSurfaceMaxOrder"));
        // One int, with the same codes as the analytic curve row: 5 for the text array and the
        // text, 6 for appending, 32 for the data length check and 33 for the text. The related
        // element is the surface instead of an edge.
        v.push_back(OnSurface(AX_CHECK_SURFACE_ANALYTIC, "ck_SetErrorSurfaceType", "ck_GetErrorInfoSurfaceAnalytic")
                        .IntScalar()
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_D}, {0}, {5}, {33})
                        .SetterCodes(1, 2, 5, 6)
                        .DataCodes(1, 32, "Illegal Data Length"));
        // Two ints and a real per text, each in a list of its own with its own allocation code 33,
        // 34 or 35; reading a text answers 41. The number of items is the number of texts, since
        // no count is stored.
        v.push_back(OnSurface(AX_CHECK_SURFACE_TWIST, "ck_SetErrorSurfaceTwist", "ck_GetErrorInfoSurfaceTwist")
                        .IntList(33)
                        .IntList(34)
                        .RealList(35)
                        .Items(CK_RUN_REST, 0, {CK_TEXT_DDE}, {0, 1, 2}, {12}, {41})
                        .DataCodes(1, 32, kInvalidLength));
        // Error patches, the U and V span of the worst, its direction and
        // its count.
        v.push_back(OnSurface(AX_CHECK_SURFACE_INFLECTION, "ck_SetErrorSurfaceInflection",
                              "ck_GetErrorInfoSurfaceInflection")
                        .IntScalar(5)
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_DDDDD}, {0, 1, 2, 3, 4}, {12}, {33})
                        .DataCodes(1, 32, kInvalidLength));
        // The three-value form of the curve's curvature radius row: one text, three scalars, the
        // same setter and getter codes.
        v.push_back(OnSurface(AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS, "ck_SetErrorSurfaceMinCurvatureRadius",
                              "ck_GetErrorInfoSurfaceMinCurvatureRadius")
                        .RealScalar(3)
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_EEE}, {0, 1, 2}, {12}, {33})
                        .SetterCodes(1, 2, 12, 13)
                        .DataCodes(1, 32, kInvalidLength));
        // The degrees come from the surface's geometry.
        v.push_back(OnSurface(AX_CHECK_SURFACE_PLANAR_HIGH_DEGREE, "ck_SetErrorSurfacePlanarHighDegree",
                              "ck_GetErrorInfoSurfacePlanarHighDegree"));
        // Carries the surface and no values, like the planar row before it, so its codes are all
        // generic.
        v.push_back(OnSurface(AX_CHECK_SURFACE_REVOLUTION_HIGH_DEGREE, "ck_SetErrorSurfaceRevolutionHighDegree",
                              "ck_GetErrorInfoSurfaceRevolutionHighDegree"));
    }

    // Records of UV-curve items.
    {
        // The face, then its degenerate (any number) or on-boundary UV
        // curves; the setters refuse their own counts.
        const auto FaceWithUvcs = [](int32_t iCheck, const char* acSetter, const char* acGetter) {
            // Relating answers 23 for the face and for the curves alike, while the getter
            // separates them: 22 for the face, 23 for the curves, each used both for an unreadable
            // type and for a wrong kind. The second group may be empty, so a record with the face
            // alone fits the row. The setter's other codes are 3 for the body and 22 for creation.
            CkRecordLayout z = NullAttribute(Row(iCheck, acSetter, acGetter)
                                                 .On(AX_TYPE_FACE)
                                                 .GroupCodes(23, 22, 22)
                                                 .On(AX_TYPE_UVCRV, 0, CK_UNBOUNDED)
                                                 .GroupCodes(23, 23, 23)
                                                 .SetterCodes(3, 22, 11, 13),
                                             "NULL pointer");
            // The refusal code comes first in the setter's order, before body 3 and creation 22.
            // No chained call sets it, so it is assigned on the finished row.
            z.iRefuse = 1;
            return z;
        };
        v.push_back(FaceWithUvcs(AX_CHECK_FACE_WITH_DEGEN_UVC, "ck_SetErrorFaceWithDegenUvc",
                                 "ck_GetErrorInfoFaceWithDegenUvc"));
        v.push_back(FaceWithUvcs(AX_CHECK_FACE_WITH_ON_BND_UVC, "ck_SetErrorFaceWithOnBndUvc",
                                 "ck_GetErrorInfoFaceWithOnBndUvc"));
        // The UV curve's face, then its edge; the parameter and the gap,
        // then the 3D point there.
        CkRecordLayout zEdgeUvGap = Row(AX_CHECK_EDGE_UV_GAP, "ck_SetErrorEdgeUvGap", "ck_GetErrorInfoEdgeUvGap")
                                        .On(AX_TYPE_FACE)
                                        .GroupCodes(5, 23, 24)
                                        .On(AX_TYPE_EDGE)
                                        .GroupCodes(6, 25, 26)
                                        .RealScalar(5)
                                        .Items(CK_RUN_ONE, 0, {CK_TEXT_EE}, {0, 1}, {7}, {51})
                                        .Items(CK_RUN_ONE, 0, {CK_TEXT_EEE}, {2, 3, 4}, {8}, {52})
                                        .SetterCodes(3, 4, 7, 9)
                                        .DataCodes(2, 42, kInvalidLength);
        // Moves the length code next to the 42 of the data check, ahead of 51 and 52 for the two
        // texts. Five scalars fill those texts as 2 + 3: slots 0 and 1 from the first, slots 2 to
        // 4 from the second. On the setter's side the steps count up without a gap: 3 body, 4
        // creation, 5 and 6 relating, 7 and 8 the texts, 9 appending.
        zEdgeUvGap.iDataLen = 41;
        v.push_back(zEdgeUvGap);
        // Creation answers 4 and relating 5, after 2 for the body. The related element is the UV
        // curve, and the row holds no values.
        v.push_back(On(AX_CHECK_EDGE_WITHOUT_UV, "ck_SetErrorEdgeWithoutUv", "ck_GetErrorInfoEdgeWithoutUv",
                       AX_TYPE_UVCRV)
                        .GroupCodes(5, 23, 24)
                        .SetterCodes(2, 4, 11, 13));
        // The vertex, the first edge, the second (omitted when the first);
        // the kinds are not examined.
        CkRecordLayout zTerminal = Row(AX_CHECK_EDGE_UV3D_TERMINAL_GAP, "ck_SetErrorEdgeUv3dTerminalGap",
                                       "ck_GetErrorInfoEdgeUv3dTerminalGap")
                                       .On(CK_ANY_TYPE)
                                       .GroupCodes(3, 4, 4)
                                       .On(CK_ANY_TYPE)
                                       .GroupCodes(4, 4, 4)
                                       .On(CK_ANY_TYPE, 0, 1)
                                       .GroupCodes(5, 4, 4)
                                       .RealScalar()
                                       .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {0}, {6}, {5})
                                       .SetterCodes(1, 2, 6, 7);
        // The type has one code for both of its failures, so a caller cannot tell an unreadable
        // type from a wrong one. Together with the lines below, the getter climbs in small steps:
        // 1 null output, 2 type, 3 and 4 related elements, 5 the text.
        zTerminal.iTypeRead = 2;
        zTerminal.iType = 2;
        zTerminal.iRelRead = 3;
        // The same 4 also fills the kind codes of the three groups, which take any type. The data
        // length code is not assigned and stays at the generic 31.
        zTerminal.iRelCount = 4;
        v.push_back(zTerminal);
        // Blocks of texts per related UV curve: the elements by the rows,
        // the texts by the records' own files.
        v.push_back(Row(AX_CHECK_UV3D_SHORT_SEG, "ck_SetErrorUv3dShortSeg", "ck_GetErrorInfoUv3dShortSeg")
                        .On(AX_TYPE_UVCRV, 1, CK_UNBOUNDED)
                        .GroupCodes(31, 5, 6)
                        .SetterCodes(2, 24, 32, 6));
        // Same elements and codes as the short-segment row before it. The two are separate rows
        // because each check id needs its own entry for lookup by id.
        v.push_back(Row(AX_CHECK_UV3D_CUSP, "ck_SetErrorUv3dCusp", "ck_GetErrorInfoUv3dCusp")
                        .On(AX_TYPE_UVCRV, 1, CK_UNBOUNDED)
                        .GroupCodes(31, 5, 6)
                        .SetterCodes(2, 24, 32, 6));
        // One connected run of free edges; its setter makes the record
        // itself, this row reads it.
        v.push_back(Row(AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, "ck_SetErrorEdgesFreeConnectedArray",
                        "ck_GetErrorInfoEdgesFreeConnectedArray")
                        .On(AX_TYPE_EDGE, 1, CK_UNBOUNDED)
                        .GroupCodes(22, 23, 24));
    }

    // Records of continuity: consecutive edges, the faces at an edge, two
    // curves at a vertex, and the segment count of a loop.
    {
        // One real on a UV curve, shared by the first-order and second-order records. The setter's
        // steps answer 2, 3, 4, 5 and 6 in turn, with 5 for both the text array and the text. The
        // layout equals that of the acute edge connection row, so readers of those records can
        // expect one real in one text in all three.
        const auto Joint = [&](int32_t iCheck, const char* acSetter, const char* acGetter) {
            return NullAttribute(Row(iCheck, acSetter, acGetter)
                                     .On(AX_TYPE_UVCRV)
                                     .GroupCodes(4, 23, 24)
                                     .RealScalar()
                                     .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {0}, {5}, {32})
                                     .SetterCodes(2, 3, 5, 6)
                                     .DataCodes(1, 32, kIllegalData),
                                 "NULL pointer");
        };
        v.push_back(Joint(AX_CHECK_EDGES_G1_CON, "ck_SetErrorEdgesG1Con", "ck_GetErrorInfoEdgesG1Con"));
        v.push_back(Joint(AX_CHECK_EDGES_G2_CON, "ck_SetErrorEdgesG2Con", "ck_GetErrorInfoEdgesG2Con"));
        // The setter formats into a buffer of its own: appending is its
        // only failure after relating.
        v.push_back(Row(AX_CHECK_LOOP_MAX_NUM_SEG, "ck_SetErrorLoopMaxNumSeg", "ck_GetErrorInfoLoopMaxNumSeg")
                        .On(AX_TYPE_LOOP)
                        .IntScalar()
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_W}, {0}, {4}, {33})
                        .SetterCodes(1, 2, 4, 4)
                        .DataCodes(1, 32, "Illegal data"));
        // Eight reals in three texts: the pair of the first text goes to slots 0 and 1, one real
        // each, and the two texts of three fill slot 2 with its stride of 6. The getter answers 32
        // for a wrong number of texts, for each list's allocation and for reading, so that code
        // does not tell which step failed. The acute face connection row has the same layout.
        v.push_back(Row(AX_CHECK_FACES_G1_CON, "ck_SetErrorFacesG1Con", "ck_GetErrorInfoFacesG1Con")
                        .On(AX_TYPE_EDGE)
                        .GroupCodes(4, 23, 24)
                        .RealList(32)
                        .RealList(32)
                        .RealList(32, 6)
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_EE, CK_TEXT_EEE, CK_TEXT_EEE}, {0, 1, 2}, {5}, {32})
                        .SetterCodes(1, 3, 11, 6)
                        .DataCodes(3, 32, kIllegalData));
        // Stored as parameter, gap.
        v.push_back(Row(AX_CHECK_FACES_G2_CON, "ck_SetErrorFacesG2Con", "ck_GetErrorInfoFacesG2Con")
                        .On(AX_TYPE_EDGE)
                        .GroupCodes(4, 23, 24)
                        .RealScalar(2)
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_EE}, {0, 1}, {5}, {32})
                        .SetterCodes(1, 3, 11, 6)
                        .DataCodes(1, 32, kIllegalData));
        // The vertex, then the edges of the two uses (one when they share
        // it); the setter relates them with codes of its own.
        const auto CurvePair = [&](int32_t iCheck, const char* acSetter, const char* acGetter) {
            // The bounds 1 to 2 express the shared edge: one edge related when both uses lie on
            // it, two otherwise. Relating uses 23 and 24, following the setter's 21 for the body
            // and 22 for creation; the text and appending drop back to 5 and 6. The getter uses 23
            // and 24 too, for the vertex's kind, which does not clash because the two functions
            // answer separately.
            return Row(iCheck, acSetter, acGetter)
                .On(AX_TYPE_VERTEX)
                .GroupCodes(23, 23, 24)
                .On(AX_TYPE_EDGE, 1, 2)
                .GroupCodes(24, 25, 26)
                .RealScalar()
                .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {0}, {5}, {33})
                .SetterCodes(21, 22, 5, 6)
                .DataCodes(1, 32, kIllegalData);
        };
        // Both curve records come from the lambda above and keep their one real in the caller's
        // storage; nothing but id and names differs.
        v.push_back(CurvePair(AX_CHECK_CURVES_G1_CON, "ck_SetErrorCurvesG1Con", "ck_GetErrorInfoCurvesG1Con"));
        v.push_back(CurvePair(AX_CHECK_CURVES_G2_CON, "ck_SetErrorCurvesG2Con", "ck_GetErrorInfoCurvesG2Con"));
    }

    // Records of shells, volumes, vertices and bodies.
    {
        // Five reals, one a text: a distance and the (u, v) of a point on
        // each of two faces.
        const auto FiveReals = [](CkRecordLayout z) {
            // Adds values, texts and data checks to a row whose groups and setter codes are the
            // caller's, so it can serve both the shell self-intersection and the two interference
            // ids. Two Items calls follow each other: the first takes slots 0 to 2, the second
            // slots 3 and 4, one text each. The 5 in DataCodes is the sum of these texts and must
            // change with them.
            return z.RealScalar(5)
                .Items(CK_RUN_ONE, 0, {CK_TEXT_E, CK_TEXT_E, CK_TEXT_E}, {0, 1, 2}, {12, 12, 12}, {33, 33, 33})
                .Items(CK_RUN_ONE, 0, {CK_TEXT_E, CK_TEXT_E}, {3, 4}, {12, 12}, {33, 33})
                .DataCodes(5, 33, "ax_GetAttrData");
        };
        // The shell, the first face, the second face when it is another.
        v.push_back(FiveReals(Row(AX_CHECK_SHELL_SELF_INTERSECT, "ck_SetErrorShellSelfIntersect",
                                  "ck_GetErrorInfoShellSelfIntersect")
                                  .On(AX_TYPE_SHELL)
                                  .GroupCodes(3, 23, 24)
                                  .On(AX_TYPE_FACE)
                                  .GroupCodes(4, 23, 24)
                                  .On(AX_TYPE_FACE, 0, 1)
                                  .GroupCodes(5, 23, 24)));
        v.push_back(On(AX_CHECK_VERTEX_MANY_EDGES, "ck_SetErrorVertexManyEdges", "ck_GetErrorInfoVertexManyEdges",
                       AX_TYPE_VERTEX));
        v.push_back(On(AX_CHECK_VERTEX_NON_MANIFOLD, "ck_SetErrorVertexNonManifold",
                       "ck_GetErrorInfoVertexNonManifold", AX_TYPE_VERTEX));
        // Shell, vertex and volume rows without values follow the same generic codes as the edge
        // and face rows at the start; only the kind checked under 24 is another.
        v.push_back(On(AX_CHECK_SHELL_DISCONNECTED, "ck_SetErrorShellDisconnected",
                       "ck_GetErrorInfoShellDisconnected", AX_TYPE_SHELL));
        // The volume's id and the shell's place among its shells, then the
        // shell's volume.
        v.push_back(On(AX_CHECK_SHELL_SMALL_VOLUME, "ck_SetErrorShellSmallVolume", "ck_GetErrorInfoShellSmallVolume",
                       AX_TYPE_SHELL)
                        .IntScalar(2)
                        .RealScalar()
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_DDE}, {0, 1, 2}, {12}, {33})
                        .SetterCodes(1, 2, 12, 13)
                        .DataCodes(1, 32, kInvalidLength));
        // The single-value form of the shell row before it, with the same codes. Nothing but the
        // volume itself identifies the place, so no ints are stored with the real.
        v.push_back(On(AX_CHECK_VOLUME_SMALL_VOLUME, "ck_SetErrorVolumeSmallVolume",
                       "ck_GetErrorInfoVolumeSmallVolume", AX_TYPE_VOLUME)
                        .RealScalar()
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {0}, {12}, {33})
                        .SetterCodes(1, 2, 12, 13)
                        .DataCodes(1, 32, kInvalidLength));
        // Shell 1, face 1, shell 2, face 2, the faces when given: their own
        // files tell the places apart; one row per check id.
        for (int32_t iCheck : {AX_CHECK_SHELLS_INTERFERE, AX_CHECK_SHELLS_INTERFERE_IN_BODY})
            v.push_back(FiveReals(Row(iCheck, "ck_SetErrorShellsInterfere", "ck_GetErrorInfoShellsInterfere")
                                      .On(CK_ANY_TYPE, 2, 4)
                                      .GroupCodes(4, 23, 24)
                                      .SetterCodes(1, 3, 11, 13)));
        // Owned by the body, related to nothing: its thickness.
        v.push_back(Row(AX_CHECK_BODY_THIN, "ck_SetErrorBodyThin", "ck_GetErrorInfoBodyThin")
                        .RealScalar()
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {0}, {21}, {33})
                        .SetterCodes(11, 11, 21, 32)
                        .DataCodes(1, 32, kIllegalData));
        // Owned by the body: the thickness, the direction and the place
        // where it is thin.
        v.push_back(Row(AX_CHECK_THIN_PART, "ck_SetErrorThinPart", "ck_GetErrorInfoThinPart")
                        .RealScalar()
                        .RealList(2, 3)
                        .RealList(2, 3)
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {0}, {2}, {8})
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_EEE}, {1}, {2}, {9})
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_EEE}, {2}, {2}, {10})
                        .SetterCodes(1, 1, 2, 3)
                        .DataCodes(3, 7, "Illegal attribute data num"));
    }

    // Records of knot gaps, tiny areas and degenerate boundaries.
    {
        // The index of each knot too close to the one before it.
        v.push_back(Row(AX_CHECK_CURVE_SMALL_KNOT_GAP, "ck_SetErrorCurveSmallKnotGap",
                        "ck_GetErrorInfoCurveSmallKnotGap")
                        .On(AX_TYPE_EDGE)
                        .IntList(32)
                        .Items(CK_RUN_REST, 0, {CK_TEXT_D}, {0}, {12}, {33}));
        // One real per record, for the element kind the caller passes: the trimmed surface or the
        // face. The setter answers 12 for the text array and for the text, 13 for appending; the
        // getter 32 for a wrong length and 33 for the text.
        const auto Area = [&](int32_t iCheck, const char* acSetter, const char* acGetter, int iType) {
            return Row(iCheck, acSetter, acGetter)
                .On(iType)
                .RealScalar()
                .Items(CK_RUN_ONE, 0, {CK_TEXT_E}, {0}, {12}, {33})
                .SetterCodes(1, 2, 12, 13)
                .DataCodes(1, 32, kInvalidLength);
        };
        v.push_back(Area(AX_CHECK_SURFACE_SMALL_AREA, "ck_SetErrorSurfaceSmallArea",
                         "ck_GetErrorInfoSurfaceSmallArea", AX_TYPE_TSUR));
        v.push_back(Area(AX_CHECK_FACE_SMALL_AREA, "ck_SetErrorFaceSmallArea", "ck_GetErrorInfoFaceSmallArea",
                         AX_TYPE_FACE));
        // U span, V span, area; as many patches as there are texts.
        v.push_back(OnSurface(AX_CHECK_SURFACE_PATCH_SMALL_AREA, "ck_SetErrorSurfacePatchSmallArea",
                              "ck_GetErrorInfoSurfacePatchSmallArea")
                        .IntList(33)
                        .IntList(34)
                        .RealList(35)
                        .Items(CK_RUN_REST, 0, {CK_TEXT_DDE}, {0, 1, 2}, {12}, {41})
                        .DataCodes(1, 32, kInvalidLength));
        // The two boundary codes, the U lengths, the V lengths.
        v.push_back(OnSurface(AX_CHECK_SURFACE_SMALL_BND, "ck_SetErrorSurfaceSmallBnd",
                              "ck_GetErrorInfoSurfaceSmallBnd")
                        .IntScalar(2)
                        .RealList(41, 4)
                        .Items(CK_RUN_ONE, 0, {CK_TEXT_DD, CK_TEXT_EE, CK_TEXT_EE}, {0, 1, 2}, {11, 11, 11},
                               {33, 33, 33})
                        .SetterCodes(1, 2, 11, 12)
                        .DataCodes(3, 32, "Illegal Data Length"));
        // The count, then per patch its spans and codes, its U lengths, its
        // V lengths.
        v.push_back(OnSurface(AX_CHECK_SURFACE_PATCH_SMALL_BND, "ck_SetErrorSurfaceSmallBndPatch",
                              "ck_GetErrorInfoSurfacePatchSmallBnd")
                        .IntList(41, 2)
                        .RealList(42, 4)
                        .IntList(43, 2)
                        .CountsText(CK_TEXT_D, {0}, 12, 33)
                        .Items(CK_RUN_COUNTED, 0, {CK_TEXT_DDDD, CK_TEXT_EE, CK_TEXT_EE}, {0, 2, 1}, {13, 13, 13},
                               {43, 43, 43})
                        .SetterCodes(1, 2, 11, 14)
                        .DataCodes(2, 32, kInconsistentLength, 43, kInconsistentLength));
        // The two counts, the U gaps, the V gaps.
        v.push_back(OnSurface(AX_CHECK_SURFACE_SMALL_KNOT_GAP, "ck_SetErrorSurfaceSmallKnotGap",
                              "ck_GetErrorInfoSurfaceSmallKnotGap")
                        .IntList(41)
                        .RealList(42)
                        .IntList(51)
                        .RealList(52)
                        .CountsText(CK_TEXT_DD, {0, 1}, 12, 33)
                        .Items(CK_RUN_COUNTED, 0, {CK_TEXT_DE}, {0, 1}, {12}, {43})
                        .Items(CK_RUN_COUNTED, 1, {CK_TEXT_DE}, {2, 3}, {13}, {53})
                        .SetterCodes(1, 2, 11, 14)
                        .DataCodes(2, 32, kInconsistentLength, 34, "Inconsistent crease number"));
    }

    // Records of the duplicate checks, owned by the body both elements lie
    // in: pairs (the element that lies on the other first), groups of
    // identical elements, and partial overlaps with their measures.
    {
        // Covers pairs and groups with one shape. At least two elements are required, since one
        // alone duplicates nothing; iMax is 2 for a pair and CK_UNBOUNDED for a group. All
        // elements are in one group, so they share a kind and the codes iAttach, 23 and 24, and
        // their order within the group is what tells a pair's members apart. Creation is passed in
        // because the records differ there; the body keeps 1.
        const auto Pair = [](int32_t iCheck, const char* acSetter, const char* acGetter, int iType, int iMax,
                             int iCreate, int iAttach) {
            return Row(iCheck, acSetter, acGetter)
                .On(iType, 2, iMax)
                .GroupCodes(iAttach, 23, 24)
                .SetterCodes(1, iCreate, 11, 13);
        };
        v.push_back(Pair(AX_CHECK_CURVES_DUPLICATE, "ck_SetErrorCurvesDuplicate", "ck_GetErrorInfoCurvesDuplicate",
                         AX_TYPE_EDGE, 2, 3, 4));
        v.push_back(Pair(AX_CHECK_SURFACES_DUPLICATE, "ck_SetErrorSurfacesDuplicate",
                         "ck_GetErrorInfoSurfacesDuplicate", AX_TYPE_TSUR, 2, 3, 4));
        v.push_back(Pair(AX_CHECK_FACES_DUPLICATE, "ck_SetErrorFacesDuplicate", "ck_GetErrorInfoFacesDuplicate",
                         AX_TYPE_FACE, 2, 3, 4));
        // Creation and relating answer 31 and 32 here, where the curve, surface and face pairs
        // answer 3 and 4. The exact face and shell groups below use 31 and 32 as well, so the
        // numbers cannot be worked out from the element kind or from pair against group and have
        // to be given per row.
        v.push_back(Pair(AX_CHECK_SHELLS_DUPLICATE, "ck_SetErrorShellsDuplicate", "ck_GetErrorInfoShellsDuplicate",
                         AX_TYPE_SHELL, 2, 31, 32));
        // The first of the groups: with CK_UNBOUNDED one record can hold all identical elements,
        // for example four surfaces in one record instead of a record for each pair.
        v.push_back(Pair(AX_CHECK_SURFACES_DUPLICATE_EXACTLY, "ck_SetErrorSurfacesDuplicateExactly",
                         "ck_GetErrorInfoSurfacesDuplicateExactly", AX_TYPE_TSUR, CK_UNBOUNDED, 3, 4));
        v.push_back(Pair(AX_CHECK_FACES_DUPLICATE_EXACTLY, "ck_SetErrorFacesDuplicateExactly",
                         "ck_GetErrorInfoFacesDuplicateExactly", AX_TYPE_FACE, CK_UNBOUNDED, 31, 32));
        v.push_back(Pair(AX_CHECK_SHELLS_DUPLICATE_EXACTLY, "ck_SetErrorShellsDuplicateExactly",
                         "ck_GetErrorInfoShellsDuplicateExactly", AX_TYPE_SHELL, CK_UNBOUNDED, 31, 32));
        v.push_back(Pair(AX_CHECK_CURVES_DUPLICATE_EXACTLY, "ck_SetErrorCurvesDuplicateExactly",
                         "ck_GetErrorInfoCurvesDuplicateExactly", AX_TYPE_EDGE, CK_UNBOUNDED, 3, 4));
        // The partial overlap records number the getter's steps differently, and this sets those
        // codes from three starting values on a copy of the row. The second code of the type and
        // of the related elements is always the first plus one. With 2, 11 and 13 the getter
        // answers 2 and 3 for the type, 11 and 12 for the related elements and 13 for the data
        // length, after which 14 and 15 from the chain cover the check and the text.
        const auto GetterCodes = [](CkRecordLayout z, int iTypeRead, int iRelRead, int iDataLen) {
            z.iTypeRead = iTypeRead;
            z.iType = iTypeRead + 1;
            z.iRelRead = iRelRead;
            z.iRelCount = iRelRead + 1;
            // Passed separately, since it does not always follow directly on the related elements:
            // the curves' row gives 4 and 11, so the codes go 4, 5, then 6 and 7 for the edges'
            // kind, and only then 11, with 12 to 14 from the chain behind it.
            z.iDataLen = iDataLen;
            return z;
        };
        // The two reals of the overlap, in the detector's order.
        for (const auto& zOverlap : {std::make_tuple(AX_CHECK_FACES_DUPLICATE_PARTLY, "ck_SetErrorFacesDuplicatePartly",
                                                     "ck_GetErrorInfoFacesDuplicatePartly", int(AX_TYPE_FACE)),
                                     std::make_tuple(AX_CHECK_SURFACES_DUPLICATE_PARTLY,
                                                     "ck_SetErrorSurfacesDuplicatePartly",
                                                     "ck_GetErrorInfoSurfacesDuplicatePartly", int(AX_TYPE_TSUR))})
            v.push_back(GetterCodes(Row(std::get<0>(zOverlap), std::get<1>(zOverlap), std::get<2>(zOverlap))
                                        .On(std::get<3>(zOverlap), 2, 2)
                                        .GroupCodes(6, 23, 24)
                                        .RealScalar(2)
                                        .Items(CK_RUN_ONE, 0, {CK_TEXT_EE}, {0, 1}, {12}, {15})
                                        .SetterCodes(3, 5, 11, 13)
                                        .DataCodes(1, 14, kInconsistentLength),
                                    2, 11, 13));
        // Per edge the length of the overlap on its curve and its range.
        v.push_back(GetterCodes(Row(AX_CHECK_CURVES_DUPLICATE_PARTLY, "ck_SetErrorCurvesDuplicatePartly",
                                    "ck_GetErrorInfoCurvesDuplicatePartly")
                                    .On(AX_TYPE_EDGE, 2, 2)
                                    .GroupCodes(5, 6, 7)
                                    .RealScalar(6)
                                    .Items(CK_RUN_ONE, 0, {CK_TEXT_EEE}, {0, 1, 2}, {12}, {13})
                                    .Items(CK_RUN_ONE, 0, {CK_TEXT_EEE}, {3, 4, 5}, {12}, {14})
                                    .SetterCodes(1, 4, 11, 13)
                                    .DataCodes(2, 12, kInconsistentLength),
                                2, 4, 11));
    }

    // The pushes above follow the subjects, so this sort is what puts the rows in check-id order
    // for st_ErrorRecordLayoutAt. It has to stay behind the last push_back; a row added later
    // would sit out of order, though lookup by id would still find it. Being stable, it keeps rows
    // with equal ids in the order they were pushed, which decides the row a lookup returns.
    std::stable_sort(v.begin(), v.end(),
                     [](const CkRecordLayout& a, const CkRecordLayout& b) { return a.iCheck < b.iCheck; });
    return v;
}

// The one table behind all four public functions. It is built on the first call, and the language
// makes other threads wait until that is done. MakeTable must not call this function or a lookup,
// because re-entering the initialisation of a local static is undefined.
const std::vector<CkRecordLayout>& Table()
{
    // Constant once built, so the vector never reallocates and the references and pointers handed
    // out below stay valid until static objects are destroyed at exit.
    static const std::vector<CkRecordLayout> s_v = MakeTable();
    return s_v;
}

} // namespace

// Counts rows, not setters: the two interference ids have a row each although they name the same
// functions. Valid positions for st_ErrorRecordLayoutAt run from 0 to this number minus 1.
int st_ErrorRecordLayoutCount()
{
    return static_cast<int>(Table().size());
}

// Walks the table by position, not by check id. The reference points into the shared table, so
// callers must not free it and see later calls return the same object.
const CkRecordLayout& st_ErrorRecordLayoutAt(int i)
{
    static const CkRecordLayout s_zNone;
    const std::vector<CkRecordLayout>& v = Table();
    // A negative i is refused before the cast, and i equal to the row count is refused by the
    // comparison; both give the default-built row, which carries no functions or values of a real
    // record. A caller that must tell a miss from a row compares i with st_ErrorRecordLayoutCount
    // first.
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : s_zNone;
}

// Returns null for an id without a row, which makes it the way to ask whether a record is in the
// table at all. The pointer belongs to the table and must not be deleted.
const CkRecordLayout* st_FindErrorRecordLayout(int32_t iCheck)
{
    // Goes through the rows one after another and does not rely on the sort, so the cost grows
    // with the table but the result does not depend on the rows being in id order. If two rows had
    // the same id, the first one would hide the second.
    for (const CkRecordLayout& z : Table())
        if (z.iCheck == iCheck)
            return &z;
    return nullptr;
}

// The form for callers that want a layout without a null check: an unknown id yields a
// default-built row, which has the generic codes and no related elements. To notice an unknown id,
// use st_FindErrorRecordLayout, which this builds on.
const CkRecordLayout& st_ErrorRecordLayout(int32_t iCheck)
{
    // A static object, because the function returns a reference that must outlive the call. It is
    // separate from the one in st_ErrorRecordLayoutAt, so comparing addresses between the two
    // functions does not identify a miss.
    static const CkRecordLayout s_zNone;
    const CkRecordLayout* pz = st_FindErrorRecordLayout(iCheck);
    return pz != nullptr ? *pz : s_zNone;
}
