// An enumerated value that has a keyword, as the neutral format 3 documents
// and the processing log write it.
#ifndef KEL_ENUM_H
#define KEL_ENUM_H

#include <string>

namespace vuq {

class KelEnum {
public:
    virtual ~KelEnum() = default;
    // The keyword of the value.
    virtual std::string ToString() const = 0;
};

} // namespace vuq

#endif
