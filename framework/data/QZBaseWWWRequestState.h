#pragma once

namespace QZ::Base::WWWSupport {

// Where a request of the legacy runner stands; the numbers are part of the contract.
enum class QZBaseWWWRequestState { None = 0, Pending = 1, Running = 2, Completed = 3, Cancelled = 4, Timeout = 5 };

}  // namespace QZ::Base::WWWSupport
