// A code library needs one source; a folder of headers only has none of its own.
