// Intersect infos: the points where an iso-parameter curve meets the
// boundary of a face, in a doubly linked list ordered by the parameter on
// the curve. Plain heap blocks (calloc/free) owned by their list.
#ifndef SM_INTERSECT_INFO_H
#define SM_INTERSECT_INFO_H

// Connection type of one side of a point along the iso curve.
enum SmConnectType {
    SM_CONNECT_UNKNOWN = -1,
    SM_CONNECT_CROSS_0 = 0,  // the two sides of a boundary crossing
    SM_CONNECT_CROSS_1 = 1,
    SM_CONNECT_ALONG_OPPOSITE = 2,  // running along the boundary
    SM_CONNECT_ALONG_SAME = 3,
};

// Side of the face on which the iso curve runs next to a point.
enum SmSide { SM_SIDE_UNKNOWN = -1, SM_SIDE_OUTSIDE = 0, SM_SIDE_INSIDE = 1 };

enum SmIntersectKind {
    SM_KIND_UNSET = -1,        // also: crossing at an end of a loop edge
    SM_KIND_CROSSING = 0,      // crossing of a loop edge
    SM_KIND_EDGE_END = -1,
    SM_KIND_IGNORED = 2,       // skipped by the trimming walk
    SM_KIND_ISO_END = 3,       // end of the iso curve itself
    SM_KIND_ISO_END_POLE = 4,  // end of the iso curve at a pole of a closed direction
};

// Direction of an iso list: 0 u = const, 1 v = const.
enum SmIsoDirection { SM_ISO_U = 0, SM_ISO_V = 1 };

typedef struct SM_INTERSECT_INFO {
    double dParam;  // on the iso curve; the list is ordered by it
    double adPoint[3];
    int iTypeBefore;  // SmConnectType
    int iTypeAfter;
    int iKind;        // SmIntersectKind
    int iSideBefore;  // SmSide
    int iSideAfter;
    struct SM_INTERSECT_INFO* pzNext;
    struct SM_INTERSECT_INFO* pzPrev;
} SM_INTERSECT_INFO;

typedef struct SM_INTERSECT_INFO_LIST {
    int nCount;
    int iDirection;  // SmIsoDirection
    SM_INTERSECT_INFO* pzFirst;
    SM_INTERSECT_INFO* pzLast;
} SM_INTERSECT_INFO_LIST;

// 0; 10 null ppzInfo; 20 *ppzInfo not null; 30 no memory.
int sm_AllocIntersectInfo(SM_INTERSECT_INFO** ppzInfo);
// 0; 10 null ppzList; 20 *ppzList not null; 110 no memory.
int allocIntersectInfoList(int iDirection, SM_INTERSECT_INFO_LIST** ppzList);
// 0; 10 a null argument.
int sm_AppendIntersectInfo(SM_INTERSECT_INFO_LIST* pzList, SM_INTERSECT_INFO* pzInfo);
int appendIntersectInfoList(SM_INTERSECT_INFO_LIST* pzList, SM_INTERSECT_INFO_LIST* pzOther);
// Inserts before the first record with a greater parameter (equal ones keep
// their order of insertion). 0; 10 a null argument; 100 the append failed.
int sm_InsertIntersectInfo(SM_INTERSECT_INFO_LIST* pzList, SM_INTERSECT_INFO* pzInfo);
// Unlinks; hands out through ppzOut when given, else frees. 0; 10 a null
// argument; 100 not in the list; 120 freeing failed.
int sm_PullIntersectInfo(SM_INTERSECT_INFO_LIST* pzList, SM_INTERSECT_INFO* pzInfo, SM_INTERSECT_INFO** ppzOut);
// Frees every record and the list, clears *ppzList; a null list is no error.
int sm_FreeIntersectInfoList(SM_INTERSECT_INFO_LIST** ppzList);

// Scope holder of a list: freed on every way out unless released.
class SmIntersectInfoListHolder {
public:
    SmIntersectInfoListHolder() = default;
    ~SmIntersectInfoListHolder() { sm_FreeIntersectInfoList(&m_pzList); }
    SmIntersectInfoListHolder(const SmIntersectInfoListHolder&) = delete;
    SmIntersectInfoListHolder& operator=(const SmIntersectInfoListHolder&) = delete;
    SM_INTERSECT_INFO_LIST* Get() const { return m_pzList; }
    SM_INTERSECT_INFO_LIST** Out() { return &m_pzList; }
    SM_INTERSECT_INFO_LIST* Release()
    {
        SM_INTERSECT_INFO_LIST* p = m_pzList;
        m_pzList = nullptr;
        return p;
    }

private:
    SM_INTERSECT_INFO_LIST* m_pzList = nullptr;
};

#endif
