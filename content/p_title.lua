TITLE = {
    title = "Tollamir 2",
    version = "0.1.0",
    copyright = "Copyright (c) 2026 the Tollamir 2 developers",
}
