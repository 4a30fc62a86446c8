#pragma once

namespace QZ::WebRequest::Core {

// Where a request of the request runner stands; the numbers are part of the contract.
enum class QZWebRequestState { None = 0, Pending = 1, Running = 2, Completed = 3, Cancelled = 4, Timeout = 5 };

}  // namespace QZ::WebRequest::Core
