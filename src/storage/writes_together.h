#pragma once

namespace vellmoor {

// While one lives, the writes that reach each save file go to it as one request, at the place of the first of them,
// and in one transaction: a crash keeps all of them or none, and whatever is read after the first sees them all. It is
// for a step that pays and gives at once, and lasts no longer than that step: never across an await.
class WritesTogether {
public:
    WritesTogether();
    ~WritesTogether();
    WritesTogether(const WritesTogether&) = delete;
    WritesTogether& operator=(const WritesTogether&) = delete;
};

}  // namespace vellmoor
