#pragma once

// The kinds of a log line, numbered as the callers' log records store them.
enum class QZLogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
