local p = { 150 }
for k = 1, 300 do p[#p + 1] = k % 17 end
h = {
  long = { np = 1, polygon = { p } },
  short = { nr = 4, rect = { { 1, 2, 3, 4 } }, nc = 1 },
  odd = { np = 1, polygon = { { 5, 1, 2 } } },
  huge = { nr = 1, rect = { { 2147483647, -2147483648, 2147483647, 1e300 } } },
}
setmetatable(h, { __index = function() error("x") end })
