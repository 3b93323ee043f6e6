<?xml version="1.0"?>
<CSD_data>
<Granostereolab> 1.61 </Granostereolab>
<sample_data>
<name>peridotite-olivine.csd</name>
<short>1</short>
<inter>1.2</inter>
<long>1.5</long>
<fabric>M</fabric>
<quality>10</quality>
<orientation>P</orientation>
<roundness>10</roundness>
<vesicle_correction>0</vesicle_correction>
</sample_data>
<scale>
<scale_type>log10</scale_type>
<scale_val>3</scale_val>
</scale>
<size1>
<area>284.4293613</area>
<data_type><col1>Box_Len</col1></data_type>
<data_type><col2></col2></data_type>
<outline>
<col1>0.3587 </col1>
<col2>0.2896 </col2>
<col3>0.0816 </col3>
<orient>79.6657 </orient>
<X>16.4030 </X>
<Y>12.7935 </Y>
</outline>
<outline>
<col1>0.3864 </col1>
<col2>0.3365 </col2>
<col3>0.1021 </col3>
<orient>22.5720 </orient>
<X>12.1769 </X>
<Y>5.7400 </Y>
</outline>
<outline>
<col1>0.2632 </col1>
<col2>0.1756 </col2>
<col3>0.0363 </col3>
<orient>144.8717 </orient>
<X>0.1587 </X>
<Y>10.3628 </Y>
</outline>
<outline>
<col1>0.2286 </col1>
<col2>0.1832 </col2>
<col3>0.0329 </col3>
<orient>0.7569 </orient>
<X>15.4783 </X>
<Y>7.9289 </Y>
</outline>
<outline>
<col1>0.5179 </col1>
<col2>0.3555 </col2>
<col3>0.1446 </col3>
<orient>136.1807 </orient>
<X>0.1470 </X>
<Y>13.2841 </Y>
</outline>
<outline>
<col1>0.4114 </col1>
<col2>0.3119 </col2>
<col3>0.1008 </col3>
<orient>162.1052 </orient>
<X>11.7287 </X>
<Y>9.9446 </Y>
</outline>
<outline>
<col1>0.3625 </col1>
<col2>0.2628 </col2>
<col3>0.0748 </col3>
<orient>2.3818 </orient>
<X>6.3975 </X>
<Y>9.0670 </Y>
</outline>
<outline>
<col1>0.1796 </col1>
<col2>0.1546 </col2>
<col3>0.0218 </col3>
<orient>8.7677 </orient>
<X>2.5599 </X>
<Y>16.7434 </Y>
</outline>
<outline>
<col1>1.0665 </col1>
<col2>0.7449 </col2>
<col3>0.6240 </col3>
<orient>65.9105 </orient>
<X>9.3876 </X>
<Y>4.6464 </Y>
</outline>
<outline>
<col1>0.2064 </col1>
<col2>0.1388 </col2>
<col3>0.0225 </col3>
<orient>37.3100 </orient>
<X>3.2199 </X>
<Y>8.4976 </Y>
</outline>
<outline>
<col1>0.0395 </col1>
<col2>0.0289 </col2>
<col3>0.0009 </col3>
<orient>177.9117 </orient>
<X>10.0414 </X>
<Y>16.2598 </Y>
</outline>
<outline>
<col1>0.1039 </col1>
<col2>0.0867 </col2>
<col3>0.0071 </col3>
<orient>43.2132 </orient>
<X>12.8270 </X>
<Y>9.5449 </Y>
</outline>
<outline>
<col1>1.0455 </col1>
<col2>0.7719 </col2>
<col3>0.6338 </col3>
<orient>146.7071 </orient>
<X>16.3128 </X>
<Y>10.6576 </Y>
</outline>
<outline>
<col1>0.1655 </col1>
<col2>0.1165 </col2>
<col3>0.0151 </col3>
<orient>48.6838 </orient>
<X>1.4884 </X>
<Y>10.6365 </Y>
</outline>
<outline>
<col1>0.2054 </col1>
<col2>0.1447 </col2>
<col3>0.0233 </col3>
<orient>101.4097 </orient>
<X>4.6838 </X>
<Y>12.4335 </Y>
</outline>
<outline>
<col1>0.6848 </col1>
<col2>0.5417 </col2>
<col3>0.2913 </col3>
<orient>25.7563 </orient>
<X>2.5887 </X>
<Y>7.3434 </Y>
</outline>
<outline>
<col1>0.4978 </col1>
<col2>0.4087 </col2>
<col3>0.1598 </col3>
<orient>40.1458 </orient>
<X>2.0957 </X>
<Y>3.5317 </Y>
</outline>
<outline>
<col1>0.1218 </col1>
<col2>0.1002 </col2>
<col3>0.0096 </col3>
<orient>67.6019 </orient>
<X>15.3852 </X>
<Y>16.7204 </Y>
</outline>
<outline>
<col1>0.0236 </col1>
<col2>0.0193 </col2>
<col3>0.0004 </col3>
<orient>151.1177 </orient>
<X>9.5146 </X>
<Y>14.4479 </Y>
</outline>
<outline>
<col1>0.0368 </col1>
<col2>0.0303 </col2>
<col3>0.0009 </col3>
<orient>69.1205 </orient>
<X>11.9753 </X>
<Y>8.3408 </Y>
</outline>
<outline>
<col1>0.2748 </col1>
<col2>0.2367 </col2>
<col3>0.0511 </col3>
<orient>116.8328 </orient>
<X>1.1987 </X>
<Y>6.1335 </Y>
</outline>
<outline>
<col1>0.1686 </col1>
<col2>0.1272 </col2>
<col3>0.0168 </col3>
<orient>162.3376 </orient>
<X>2.2976 </X>
<Y>15.0427 </Y>
</outline>
<outline>
<col1>0.3058 </col1>
<col2>0.2152 </col2>
<col3>0.0517 </col3>
<orient>29.0877 </orient>
<X>8.5454 </X>
<Y>14.6607 </Y>
</outline>
<outline>
<col1>0.4788 </col1>
<col2>0.4011 </col2>
<col3>0.1508 </col3>
<orient>47.1840 </orient>
<X>2.2037 </X>
<Y>15.6172 </Y>
</outline>
<outline>
<col1>1.1496 </col1>
<col2>0.9603 </col2>
<col3>0.8671 </col3>
<orient>157.5578 </orient>
<X>15.3493 </X>
<Y>15.4250 </Y>
</outline>
<outline>
<col1>0.5828 </col1>
<col2>0.4594 </col2>
<col3>0.2103 </col3>
<orient>105.2992 </orient>
<X>16.7679 </X>
<Y>6.1174 </Y>
</outline>
<outline>
<col1>0.7267 </col1>
<col2>0.5556 </col2>
<col3>0.3171 </col3>
<orient>16.4664 </orient>
<X>2.3712 </X>
<Y>3.0603 </Y>
</outline>
<outline>
<col1>0.5564 </col1>
<col2>0.4703 </col2>
<col3>0.2055 </col3>
<orient>107.1445 </orient>
<X>3.4220 </X>
<Y>12.2027 </Y>
</outline>
<outline>
<col1>0.2818 </col1>
<col2>0.2242 </col2>
<col3>0.0496 </col3>
<orient>100.2202 </orient>
<X>2.7555 </X>
<Y>3.2712 </Y>
</outline>
<outline>
<col1>0.2239 </col1>
<col2>0.1881 </col2>
<col3>0.0331 </col3>
<orient>13.2051 </orient>
<X>13.4180 </X>
<Y>15.4429 </Y>
</outline>
<outline>
<col1>0.2500 </col1>
<col2>0.2209 </col2>
<col3>0.0434 </col3>
<orient>15.8615 </orient>
<X>4.9889 </X>
<Y>9.2895 </Y>
</outline>
<outline>
<col1>0.0234 </col1>
<col2>0.0213 </col2>
<col3>0.0004 </col3>
<orient>121.5216 </orient>
<X>6.0753 </X>
<Y>4.7250 </Y>
</outline>
<outline>
<col1>0.5988 </col1>
<col2>0.4768 </col2>
<col3>0.2243 </col3>
<orient>174.1675 </orient>
<X>14.8256 </X>
<Y>8.5074 </Y>
</outline>
<outline>
<col1>0.5161 </col1>
<col2>0.3686 </col2>
<col3>0.1494 </col3>
<orient>8.9250 </orient>
<X>16.1221 </X>
<Y>3.3808 </Y>
</outline>
<outline>
<col1>0.5527 </col1>
<col2>0.4779 </col2>
<col3>0.2075 </col3>
<orient>93.6822 </orient>
<X>2.7860 </X>
<Y>1.9162 </Y>
</outline>
<outline>
<col1>0.0779 </col1>
<col2>0.0643 </col2>
<col3>0.0039 </col3>
<orient>179.5245 </orient>
<X>4.7451 </X>
<Y>12.8760 </Y>
</outline>
<outline>
<col1>0.2165 </col1>
<col2>0.2082 </col2>
<col3>0.0354 </col3>
<orient>60.6833 </orient>
<X>1.7357 </X>
<Y>14.1938 </Y>
</outline>
<outline>
<col1>0.0569 </col1>
<col2>0.0411 </col2>
<col3>0.0018 </col3>
<orient>60.2276 </orient>
<X>3.0634 </X>
<Y>5.9810 </Y>
</outline>
<outline>
<col1>0.6956 </col1>
<col2>0.5455 </col2>
<col3>0.2980 </col3>
<orient>132.4281 </orient>
<X>13.9670 </X>
<Y>12.4342 </Y>
</outline>
<outline>
<col1>0.1608 </col1>
<col2>0.1354 </col2>
<col3>0.0171 </col3>
<orient>58.7171 </orient>
<X>8.0003 </X>
<Y>14.3443 </Y>
</outline>
<outline>
<col1>0.0059 </col1>
<col2>0.0046 </col2>
<col3>0.0000 </col3>
<orient>6.9883 </orient>
<X>4.7546 </X>
<Y>0.5396 </Y>
</outline>
<outline>
<col1>0.2679 </col1>
<col2>0.2205 </col2>
<col3>0.0464 </col3>
<orient>123.4657 </orient>
<X>2.0697 </X>
<Y>2.3536 </Y>
</outline>
<outline>
<col1>0.1099 </col1>
<col2>0.0865 </col2>
<col3>0.0075 </col3>
<orient>119.8944 </orient>
<X>16.3011 </X>
<Y>9.6227 </Y>
</outline>
<outline>
<col1>0.4322 </col1>
<col2>0.3655 </col2>
<col3>0.1241 </col3>
<orient>175.8512 </orient>
<X>14.2358 </X>
<Y>14.7861 </Y>
</outline>
<outline>
<col1>0.4041 </col1>
<col2>0.2991 </col2>
<col3>0.0949 </col3>
<orient>82.1666 </orient>
<X>15.1780 </X>
<Y>7.0927 </Y>
</outline>
<outline>
<col1>0.0323 </col1>
<col2>0.0217 </col2>
<col3>0.0006 </col3>
<orient>74.5501 </orient>
<X>7.8064 </X>
<Y>3.5906 </Y>
</outline>
<outline>
<col1>0.1773 </col1>
<col2>0.1239 </col2>
<col3>0.0173 </col3>
<orient>155.7876 </orient>
<X>14.8728 </X>
<Y>3.3586 </Y>
</outline>
<outline>
<col1>0.3461 </col1>
<col2>0.2880 </col2>
<col3>0.0783 </col3>
<orient>104.0926 </orient>
<X>1.0609 </X>
<Y>13.4377 </Y>
</outline>
<outline>
<col1>0.1090 </col1>
<col2>0.0790 </col2>
<col3>0.0068 </col3>
<orient>50.4711 </orient>
<X>12.4201 </X>
<Y>9.6126 </Y>
</outline>
<outline>
<col1>0.2818 </col1>
<col2>0.2281 </col2>
<col3>0.0505 </col3>
<orient>151.7560 </orient>
<X>14.4581 </X>
<Y>3.6200 </Y>
</outline>
<outline>
<col1>1.0502 </col1>
<col2>0.7937 </col2>
<col3>0.6547 </col3>
<orient>74.9710 </orient>
<X>0.4551 </X>
<Y>7.9131 </Y>
</outline>
<outline>
<col1>0.2139 </col1>
<col2>0.1714 </col2>
<col3>0.0288 </col3>
<orient>61.1280 </orient>
<X>5.1228 </X>
<Y>10.7476 </Y>
</outline>
<outline>
<col1>0.3453 </col1>
<col2>0.2403 </col2>
<col3>0.0652 </col3>
<orient>121.7080 </orient>
<X>3.5103 </X>
<Y>9.2027 </Y>
</outline>
<outline>
<col1>0.2923 </col1>
<col2>0.2373 </col2>
<col3>0.0545 </col3>
<orient>106.3820 </orient>
<X>2.8847 </X>
<Y>2.4504 </Y>
</outline>
<outline>
<col1>0.2282 </col1>
<col2>0.1765 </col2>
<col3>0.0316 </col3>
<orient>41.9490 </orient>
<X>2.9929 </X>
<Y>12.2700 </Y>
</outline>
<outline>
<col1>0.2592 </col1>
<col2>0.1733 </col2>
<col3>0.0353 </col3>
<orient>80.7732 </orient>
<X>5.3952 </X>
<Y>10.4228 </Y>
</outline>
<outline>
<col1>0.2132 </col1>
<col2>0.1698 </col2>
<col3>0.0284 </col3>
<orient>42.1029 </orient>
<X>4.3860 </X>
<Y>4.9979 </Y>
</outline>
<outline>
<col1>0.2040 </col1>
<col2>0.1411 </col2>
<col3>0.0226 </col3>
<orient>130.1388 </orient>
<X>2.4883 </X>
<Y>11.7627 </Y>
</outline>
<outline>
<col1>0.0682 </col1>
<col2>0.0634 </col2>
<col3>0.0034 </col3>
<orient>43.5237 </orient>
<X>3.6356 </X>
<Y>0.3698 </Y>
</outline>
<outline>
<col1>0.0633 </col1>
<col2>0.0502 </col2>
<col3>0.0025 </col3>
<orient>45.4393 </orient>
<X>8.9704 </X>
<Y>9.6687 </Y>
</outline>
<outline>
<col1>0.3740 </col1>
<col2>0.3260 </col2>
<col3>0.0958 </col3>
<orient>58.4815 </orient>
<X>2.5192 </X>
<Y>14.5647 </Y>
</outline>
<outline>
<col1>0.7923 </col1>
<col2>0.6618 </col2>
<col3>0.4118 </col3>
<orient>116.8424 </orient>
<X>16.7661 </X>
<Y>7.8468 </Y>
</outline>
<outline>
<col1>0.5289 </col1>
<col2>0.4436 </col2>
<col3>0.1843 </col3>
<orient>82.5048 </orient>
<X>9.9347 </X>
<Y>14.5540 </Y>
</outline>
<outline>
<col1>0.1772 </col1>
<col2>0.1504 </col2>
<col3>0.0209 </col3>
<orient>135.6664 </orient>
<X>15.6134 </X>
<Y>5.8688 </Y>
</outline>
<outline>
<col1>0.2161 </col1>
<col2>0.1813 </col2>
<col3>0.0308 </col3>
<orient>113.0593 </orient>
<X>11.5028 </X>
<Y>5.5608 </Y>
</outline>
<outline>
<col1>0.6604 </col1>
<col2>0.5429 </col2>
<col3>0.2816 </col3>
<orient>2.4701 </orient>
<X>3.2135 </X>
<Y>7.8201 </Y>
</outline>
<outline>
<col1>0.7959 </col1>
<col2>0.5958 </col2>
<col3>0.3724 </col3>
<orient>99.9266 </orient>
<X>12.7874 </X>
<Y>6.8733 </Y>
</outline>
<outline>
<col1>0.0497 </col1>
<col2>0.0392 </col2>
<col3>0.0015 </col3>
<orient>153.9924 </orient>
<X>4.5529 </X>
<Y>9.6077 </Y>
</outline>
<outline>
<col1>1.2385 </col1>
<col2>0.9752 </col2>
<col3>0.9486 </col3>
<orient>115.6586 </orient>
<X>4.9964 </X>
<Y>10.4406 </Y>
</outline>
<outline>
<col1>1.3500 </col1>
<col2>0.9830 </col2>
<col3>1.0422 </col3>
<orient>122.0274 </orient>
<X>13.1676 </X>
<Y>16.6073 </Y>
</outline>
<outline>
<col1>0.0911 </col1>
<col2>0.0738 </col2>
<col3>0.0053 </col3>
<orient>176.3023 </orient>
<X>13.6601 </X>
<Y>14.4237 </Y>
</outline>
<outline>
<col1>0.1076 </col1>
<col2>0.1016 </col2>
<col3>0.0086 </col3>
<orient>95.5488 </orient>
<X>2.9252 </X>
<Y>4.5694 </Y>
</outline>
<outline>
<col1>0.6747 </col1>
<col2>0.4523 </col2>
<col3>0.2396 </col3>
<orient>34.4934 </orient>
<X>12.7453 </X>
<Y>3.4016 </Y>
</outline>
<outline>
<col1>0.1380 </col1>
<col2>0.1110 </col2>
<col3>0.0120 </col3>
<orient>135.9880 </orient>
<X>14.9478 </X>
<Y>8.6003 </Y>
</outline>
<outline>
<col1>0.3063 </col1>
<col2>0.2486 </col2>
<col3>0.0598 </col3>
<orient>29.1290 </orient>
<X>1.5104 </X>
<Y>4.9631 </Y>
</outline>
<outline>
<col1>0.6237 </col1>
<col2>0.5441 </col2>
<col3>0.2665 </col3>
<orient>147.3081 </orient>
<X>8.7597 </X>
<Y>3.7053 </Y>
</outline>
<outline>
<col1>0.2452 </col1>
<col2>0.2405 </col2>
<col3>0.0463 </col3>
<orient>48.9556 </orient>
<X>4.6916 </X>
<Y>7.2991 </Y>
</outline>
<outline>
<col1>0.6257 </col1>
<col2>0.5005 </col2>
<col3>0.2460 </col3>
<orient>135.1113 </orient>
<X>13.5044 </X>
<Y>1.6932 </Y>
</outline>
<outline>
<col1>0.4015 </col1>
<col2>0.2705 </col2>
<col3>0.0853 </col3>
<orient>23.8332 </orient>
<X>14.1318 </X>
<Y>4.0836 </Y>
</outline>
<outline>
<col1>1.9649 </col1>
<col2>1.6322 </col2>
<col3>2.5189 </col3>
<orient>155.4111 </orient>
<X>4.6835 </X>
<Y>9.1228 </Y>
</outline>
<outline>
<col1>0.0538 </col1>
<col2>0.0403 </col2>
<col3>0.0017 </col3>
<orient>9.5120 </orient>
<X>1.0279 </X>
<Y>3.2630 </Y>
</outline>
<outline>
<col1>0.1647 </col1>
<col2>0.1496 </col2>
<col3>0.0193 </col3>
<orient>46.1585 </orient>
<X>3.5819 </X>
<Y>14.2274 </Y>
</outline>
<outline>
<col1>0.1449 </col1>
<col2>0.0986 </col2>
<col3>0.0112 </col3>
<orient>42.6473 </orient>
<X>1.9228 </X>
<Y>0.2444 </Y>
</outline>
<outline>
<col1>0.2702 </col1>
<col2>0.1986 </col2>
<col3>0.0422 </col3>
<orient>27.6250 </orient>
<X>6.1652 </X>
<Y>6.0286 </Y>
</outline>
<outline>
<col1>0.1289 </col1>
<col2>0.1127 </col2>
<col3>0.0114 </col3>
<orient>171.9076 </orient>
<X>10.2105 </X>
<Y>4.6752 </Y>
</outline>
<outline>
<col1>0.2920 </col1>
<col2>0.2489 </col2>
<col3>0.0571 </col3>
<orient>85.6230 </orient>
<X>6.9202 </X>
<Y>13.0117 </Y>
</outline>
<outline>
<col1>0.4140 </col1>
<col2>0.3549 </col2>
<col3>0.1154 </col3>
<orient>15.5327 </orient>
<X>13.4406 </X>
<Y>6.3053 </Y>
</outline>
<outline>
<col1>0.2637 </col1>
<col2>0.1776 </col2>
<col3>0.0368 </col3>
<orient>141.9053 </orient>
<X>12.9200 </X>
<Y>5.7026 </Y>
</outline>
<outline>
<col1>0.1587 </col1>
<col2>0.1332 </col2>
<col3>0.0166 </col3>
<orient>11.9479 </orient>
<X>9.8743 </X>
<Y>10.9233 </Y>
</outline>
<outline>
<col1>0.1158 </col1>
<col2>0.0877 </col2>
<col3>0.0080 </col3>
<orient>144.7624 </orient>
<X>13.7671 </X>
<Y>13.3527 </Y>
</outline>
<outline>
<col1>0.1121 </col1>
<col2>0.0960 </col2>
<col3>0.0085 </col3>
<orient>118.3832 </orient>
<X>6.8681 </X>
<Y>1.3189 </Y>
</outline>
<outline>
<col1>0.6669 </col1>
<col2>0.5215 </col2>
<col3>0.2732 </col3>
<orient>170.6834 </orient>
<X>0.0945 </X>
<Y>3.6054 </Y>
</outline>
<outline>
<col1>1.1098 </col1>
<col2>0.7444 </col2>
<col3>0.6488 </col3>
<orient>178.5495 </orient>
<X>15.0919 </X>
<Y>12.3941 </Y>
</outline>
<outline>
<col1>0.1507 </col1>
<col2>0.1246 </col2>
<col3>0.0147 </col3>
<orient>118.9087 </orient>
<X>11.5631 </X>
<Y>8.2215 </Y>
</outline>
<outline>
<col1>0.8283 </col1>
<col2>0.6368 </col2>
<col3>0.4143 </col3>
<orient>42.3199 </orient>
<X>10.0431 </X>
<Y>3.2287 </Y>
</outline>
<outline>
<col1>0.3378 </col1>
<col2>0.2496 </col2>
<col3>0.0662 </col3>
<orient>8.4608 </orient>
<X>8.0596 </X>
<Y>6.1791 </Y>
</outline>
<outline>
<col1>0.4808 </col1>
<col2>0.4016 </col2>
<col3>0.1517 </col3>
<orient>9.2464 </orient>
<X>1.8419 </X>
<Y>11.7435 </Y>
</outline>
<outline>
<col1>0.8710 </col1>
<col2>0.5865 </col2>
<col3>0.4012 </col3>
<orient>0.3579 </orient>
<X>14.9779 </X>
<Y>0.5207 </Y>
</outline>
<outline>
<col1>0.5530 </col1>
<col2>0.4474 </col2>
<col3>0.1943 </col3>
<orient>82.2563 </orient>
<X>4.7072 </X>
<Y>10.0207 </Y>
</outline>
<outline>
<col1>0.6583 </col1>
<col2>0.5010 </col2>
<col3>0.2591 </col3>
<orient>144.9569 </orient>
<X>13.0837 </X>
<Y>9.5511 </Y>
</outline>
<outline>
<col1>0.4826 </col1>
<col2>0.3984 </col2>
<col3>0.1510 </col3>
<orient>41.8502 </orient>
<X>5.8747 </X>
<Y>7.2596 </Y>
</outline>
<outline>
<col1>0.0531 </col1>
<col2>0.0396 </col2>
<col3>0.0017 </col3>
<orient>126.1204 </orient>
<X>13.0587 </X>
<Y>15.7274 </Y>
</outline>
<outline>
<col1>0.2926 </col1>
<col2>0.2558 </col2>
<col3>0.0588 </col3>
<orient>20.8985 </orient>
<X>12.5768 </X>
<Y>15.8217 </Y>
</outline>
<outline>
<col1>0.3906 </col1>
<col2>0.2861 </col2>
<col3>0.0878 </col3>
<orient>32.6716 </orient>
<X>7.3027 </X>
<Y>7.6529 </Y>
</outline>
<outline>
<col1>0.3095 </col1>
<col2>0.2161 </col2>
<col3>0.0525 </col3>
<orient>21.0846 </orient>
<X>15.5463 </X>
<Y>2.2907 </Y>
</outline>
<outline>
<col1>0.2499 </col1>
<col2>0.2025 </col2>
<col3>0.0397 </col3>
<orient>105.2310 </orient>
<X>12.2533 </X>
<Y>10.0034 </Y>
</outline>
<outline>
<col1>0.1493 </col1>
<col2>0.1312 </col2>
<col3>0.0154 </col3>
<orient>18.8051 </orient>
<X>8.4317 </X>
<Y>7.0305 </Y>
</outline>
<outline>
<col1>0.4422 </col1>
<col2>0.3617 </col2>
<col3>0.1256 </col3>
<orient>154.8987 </orient>
<X>4.5841 </X>
<Y>12.7662 </Y>
</outline>
<outline>
<col1>0.3021 </col1>
<col2>0.2492 </col2>
<col3>0.0591 </col3>
<orient>38.7452 </orient>
<X>15.1843 </X>
<Y>10.0762 </Y>
</outline>
<outline>
<col1>0.0721 </col1>
<col2>0.0562 </col2>
<col3>0.0032 </col3>
<orient>109.4675 </orient>
<X>12.8598 </X>
<Y>8.1174 </Y>
</outline>
<outline>
<col1>0.1335 </col1>
<col2>0.1130 </col2>
<col3>0.0118 </col3>
<orient>123.6983 </orient>
<X>3.4879 </X>
<Y>8.6248 </Y>
</outline>
<outline>
<col1>0.3960 </col1>
<col2>0.3490 </col2>
<col3>0.1085 </col3>
<orient>50.5860 </orient>
<X>4.2845 </X>
<Y>7.8765 </Y>
</outline>
<outline>
<col1>0.1358 </col1>
<col2>0.0942 </col2>
<col3>0.0101 </col3>
<orient>178.5006 </orient>
<X>10.8265 </X>
<Y>10.4812 </Y>
</outline>
<outline>
<col1>0.3620 </col1>
<col2>0.2776 </col2>
<col3>0.0789 </col3>
<orient>11.0661 </orient>
<X>3.4306 </X>
<Y>0.4905 </Y>
</outline>
<outline>
<col1>0.0190 </col1>
<col2>0.0186 </col2>
<col3>0.0003 </col3>
<orient>51.0525 </orient>
<X>12.8549 </X>
<Y>4.5317 </Y>
</outline>
<outline>
<col1>0.4783 </col1>
<col2>0.3849 </col2>
<col3>0.1446 </col3>
<orient>3.6708 </orient>
<X>5.1311 </X>
<Y>11.6065 </Y>
</outline>
<outline>
<col1>0.4235 </col1>
<col2>0.3627 </col2>
<col3>0.1206 </col3>
<orient>164.7044 </orient>
<X>10.0055 </X>
<Y>5.4077 </Y>
</outline>
<outline>
<col1>0.3726 </col1>
<col2>0.3045 </col2>
<col3>0.0891 </col3>
<orient>72.3648 </orient>
<X>0.6766 </X>
<Y>14.7430 </Y>
</outline>
<outline>
<col1>0.2629 </col1>
<col2>0.1839 </col2>
<col3>0.0380 </col3>
<orient>62.4269 </orient>
<X>4.1272 </X>
<Y>9.0123 </Y>
</outline>
<outline>
<col1>0.0933 </col1>
<col2>0.0646 </col2>
<col3>0.0047 </col3>
<orient>98.4069 </orient>
<X>13.6199 </X>
<Y>13.4792 </Y>
</outline>
<outline>
<col1>0.9903 </col1>
<col2>0.8039 </col2>
<col3>0.6253 </col3>
<orient>86.0667 </orient>
<X>7.1372 </X>
<Y>10.0111 </Y>
</outline>
<outline>
<col1>0.1986 </col1>
<col2>0.1694 </col2>
<col3>0.0264 </col3>
<orient>157.6282 </orient>
<X>11.6361 </X>
<Y>5.6388 </Y>
</outline>
<outline>
<col1>0.3316 </col1>
<col2>0.2652 </col2>
<col3>0.0691 </col3>
<orient>160.7677 </orient>
<X>2.3733 </X>
<Y>7.1320 </Y>
</outline>
<outline>
<col1>0.1906 </col1>
<col2>0.1611 </col2>
<col3>0.0241 </col3>
<orient>42.7562 </orient>
<X>7.7695 </X>
<Y>11.4626 </Y>
</outline>
<outline>
<col1>0.2767 </col1>
<col2>0.1884 </col2>
<col3>0.0409 </col3>
<orient>61.7825 </orient>
<X>10.6059 </X>
<Y>6.7003 </Y>
</outline>
<outline>
<col1>0.2280 </col1>
<col2>0.1973 </col2>
<col3>0.0353 </col3>
<orient>49.4714 </orient>
<X>15.3415 </X>
<Y>16.6521 </Y>
</outline>
<outline>
<col1>0.1041 </col1>
<col2>0.0771 </col2>
<col3>0.0063 </col3>
<orient>71.9594 </orient>
<X>6.4393 </X>
<Y>2.0212 </Y>
</outline>
<outline>
<col1>0.1993 </col1>
<col2>0.1461 </col2>
<col3>0.0229 </col3>
<orient>132.3657 </orient>
<X>14.7940 </X>
<Y>1.4066 </Y>
</outline>
<outline>
<col1>0.7083 </col1>
<col2>0.5411 </col2>
<col3>0.3010 </col3>
<orient>6.6048 </orient>
<X>1.2652 </X>
<Y>12.4947 </Y>
</outline>
<outline>
<col1>0.2658 </col1>
<col2>0.1891 </col2>
<col3>0.0395 </col3>
<orient>84.7388 </orient>
<X>9.8328 </X>
<Y>8.7118 </Y>
</outline>
<outline>
<col1>0.6280 </col1>
<col2>0.5876 </col2>
<col3>0.2899 </col3>
<orient>34.0100 </orient>
<X>2.2729 </X>
<Y>4.4121 </Y>
</outline>
<outline>
<col1>0.2541 </col1>
<col2>0.2053 </col2>
<col3>0.0410 </col3>
<orient>177.0712 </orient>
<X>16.1030 </X>
<Y>12.7764 </Y>
</outline>
<outline>
<col1>0.0825 </col1>
<col2>0.0589 </col2>
<col3>0.0038 </col3>
<orient>118.5978 </orient>
<X>7.2466 </X>
<Y>6.2448 </Y>
</outline>
<outline>
<col1>0.1541 </col1>
<col2>0.1049 </col2>
<col3>0.0127 </col3>
<orient>105.5612 </orient>
<X>3.0530 </X>
<Y>12.0059 </Y>
</outline>
<outline>
<col1>0.9994 </col1>
<col2>0.6956 </col2>
<col3>0.5460 </col3>
<orient>3.6729 </orient>
<X>5.9046 </X>
<Y>9.4691 </Y>
</outline>
<outline>
<col1>0.5616 </col1>
<col2>0.4370 </col2>
<col3>0.1928 </col3>
<orient>64.2802 </orient>
<X>8.6716 </X>
<Y>2.5388 </Y>
</outline>
<outline>
<col1>0.2287 </col1>
<col2>0.2215 </col2>
<col3>0.0398 </col3>
<orient>42.4044 </orient>
<X>0.5667 </X>
<Y>3.7267 </Y>
</outline>
<outline>
<col1>0.7476 </col1>
<col2>0.5212 </col2>
<col3>0.3061 </col3>
<orient>120.7750 </orient>
<X>15.5224 </X>
<Y>1.5397 </Y>
</outline>
<outline>
<col1>0.0424 </col1>
<col2>0.0296 </col2>
<col3>0.0010 </col3>
<orient>55.1102 </orient>
<X>3.2139 </X>
<Y>11.4022 </Y>
</outline>
<outline>
<col1>0.1414 </col1>
<col2>0.1151 </col2>
<col3>0.0128 </col3>
<orient>30.7791 </orient>
<X>1.9876 </X>
<Y>10.1804 </Y>
</outline>
<outline>
<col1>0.4698 </col1>
<col2>0.3936 </col2>
<col3>0.1453 </col3>
<orient>50.9363 </orient>
<X>8.6127 </X>
<Y>16.6253 </Y>
</outline>
<outline>
<col1>1.1144 </col1>
<col2>0.9468 </col2>
<col3>0.8287 </col3>
<orient>32.2924 </orient>
<X>13.6293 </X>
<Y>15.0814 </Y>
</outline>
<outline>
<col1>0.1167 </col1>
<col2>0.0997 </col2>
<col3>0.0091 </col3>
<orient>137.3272 </orient>
<X>12.1816 </X>
<Y>10.9612 </Y>
</outline>
<outline>
<col1>1.2631 </col1>
<col2>1.0092 </col2>
<col3>1.0011 </col3>
<orient>8.8054 </orient>
<X>14.1525 </X>
<Y>7.7667 </Y>
</outline>
<outline>
<col1>0.5208 </col1>
<col2>0.4440 </col2>
<col3>0.1816 </col3>
<orient>150.0490 </orient>
<X>8.8412 </X>
<Y>5.8637 </Y>
</outline>
<outline>
<col1>0.2699 </col1>
<col2>0.2009 </col2>
<col3>0.0426 </col3>
<orient>43.1085 </orient>
<X>6.9528 </X>
<Y>13.3278 </Y>
</outline>
<outline>
<col1>0.1356 </col1>
<col2>0.1084 </col2>
<col3>0.0115 </col3>
<orient>94.2461 </orient>
<X>2.6128 </X>
<Y>10.3381 </Y>
</outline>
<outline>
<col1>0.0540 </col1>
<col2>0.0520 </col2>
<col3>0.0022 </col3>
<orient>134.8287 </orient>
<X>14.1650 </X>
<Y>11.6112 </Y>
</outline>
<outline>
<col1>0.0054 </col1>
<col2>0.0041 </col2>
<col3>0.0000 </col3>
<orient>148.7703 </orient>
<X>11.8111 </X>
<Y>2.2270 </Y>
</outline>
<outline>
<col1>0.4330 </col1>
<col2>0.3680 </col2>
<col3>0.1252 </col3>
<orient>45.9299 </orient>
<X>16.0886 </X>
<Y>12.6315 </Y>
</outline>
<outline>
<col1>0.1695 </col1>
<col2>0.1405 </col2>
<col3>0.0187 </col3>
<orient>130.1212 </orient>
<X>1.0015 </X>
<Y>2.3744 </Y>
</outline>
<outline>
<col1>0.9192 </col1>
<col2>0.8040 </col2>
<col3>0.5804 </col3>
<orient>56.3685 </orient>
<X>16.6950 </X>
<Y>0.3346 </Y>
</outline>
<outline>
<col1>0.7080 </col1>
<col2>0.5291 </col2>
<col3>0.2942 </col3>
<orient>141.0941 </orient>
<X>13.7089 </X>
<Y>10.1389 </Y>
</outline>
<outline>
<col1>0.0311 </col1>
<col2>0.0292 </col2>
<col3>0.0007 </col3>
<orient>11.2636 </orient>
<X>4.9130 </X>
<Y>12.4555 </Y>
</outline>
<outline>
<col1>0.7417 </col1>
<col2>0.6096 </col2>
<col3>0.3551 </col3>
<orient>49.3868 </orient>
<X>15.3796 </X>
<Y>7.3730 </Y>
</outline>
<outline>
<col1>0.6767 </col1>
<col2>0.5310 </col2>
<col3>0.2822 </col3>
<orient>48.6579 </orient>
<X>13.4319 </X>
<Y>9.3031 </Y>
</outline>
<outline>
<col1>0.4717 </col1>
<col2>0.3313 </col2>
<col3>0.1227 </col3>
<orient>174.7897 </orient>
<X>12.3904 </X>
<Y>0.8308 </Y>
</outline>
<outline>
<col1>0.2059 </col1>
<col2>0.1573 </col2>
<col3>0.0254 </col3>
<orient>10.7475 </orient>
<X>3.5471 </X>
<Y>7.6103 </Y>
</outline>
<outline>
<col1>0.1503 </col1>
<col2>0.1211 </col2>
<col3>0.0143 </col3>
<orient>121.6171 </orient>
<X>5.2599 </X>
<Y>7.6635 </Y>
</outline>
<outline>
<col1>0.2663 </col1>
<col2>0.2023 </col2>
<col3>0.0423 </col3>
<orient>174.7659 </orient>
<X>11.4007 </X>
<Y>3.2442 </Y>
</outline>
<outline>
<col1>0.3808 </col1>
<col2>0.2673 </col2>
<col3>0.0799 </col3>
<orient>67.2563 </orient>
<X>7.3040 </X>
<Y>9.0369 </Y>
</outline>
<outline>
<col1>0.2122 </col1>
<col2>0.1628 </col2>
<col3>0.0271 </col3>
<orient>21.2464 </orient>
<X>5.6348 </X>
<Y>3.0468 </Y>
</outline>
<outline>
<col1>0.0660 </col1>
<col2>0.0538 </col2>
<col3>0.0028 </col3>
<orient>50.2434 </orient>
<X>14.5679 </X>
<Y>15.4401 </Y>
</outline>
<outline>
<col1>0.4643 </col1>
<col2>0.3357 </col2>
<col3>0.1224 </col3>
<orient>11.9619 </orient>
<X>3.2870 </X>
<Y>12.2443 </Y>
</outline>
<outline>
<col1>0.3806 </col1>
<col2>0.2573 </col2>
<col3>0.0769 </col3>
<orient>31.2097 </orient>
<X>2.8627 </X>
<Y>0.0931 </Y>
</outline>
<outline>
<col1>0.1759 </col1>
<col2>0.1431 </col2>
<col3>0.0198 </col3>
<orient>134.3511 </orient>
<X>10.5309 </X>
<Y>5.9496 </Y>
</outline>
<outline>
<col1>0.4044 </col1>
<col2>0.3085 </col2>
<col3>0.0980 </col3>
<orient>147.3595 </orient>
<X>0.5724 </X>
<Y>1.5538 </Y>
</outline>
<outline>
<col1>0.4367 </col1>
<col2>0.3002 </col2>
<col3>0.1030 </col3>
<orient>50.9178 </orient>
<X>6.9509 </X>
<Y>12.5494 </Y>
</outline>
<outline>
<col1>0.3559 </col1>
<col2>0.2924 </col2>
<col3>0.0817 </col3>
<orient>144.8032 </orient>
<X>3.1909 </X>
<Y>16.8601 </Y>
</outline>
<outline>
<col1>0.0213 </col1>
<col2>0.0160 </col2>
<col3>0.0003 </col3>
<orient>150.3927 </orient>
<X>14.7122 </X>
<Y>7.2369 </Y>
</outline>
<outline>
<col1>0.0355 </col1>
<col2>0.0277 </col2>
<col3>0.0008 </col3>
<orient>130.7394 </orient>
<X>1.5232 </X>
<Y>4.0021 </Y>
</outline>
<outline>
<col1>0.2008 </col1>
<col2>0.1620 </col2>
<col3>0.0255 </col3>
<orient>23.5509 </orient>
<X>15.8665 </X>
<Y>5.3746 </Y>
</outline>
<outline>
<col1>0.5869 </col1>
<col2>0.5071 </col2>
<col3>0.2338 </col3>
<orient>157.2280 </orient>
<X>2.9743 </X>
<Y>0.5679 </Y>
</outline>
<outline>
<col1>0.2293 </col1>
<col2>0.1558 </col2>
<col3>0.0280 </col3>
<orient>76.9723 </orient>
<X>12.7024 </X>
<Y>1.9972 </Y>
</outline>
<outline>
<col1>0.1149 </col1>
<col2>0.0859 </col2>
<col3>0.0078 </col3>
<orient>169.7686 </orient>
<X>12.7660 </X>
<Y>10.7568 </Y>
</outline>
<outline>
<col1>0.2882 </col1>
<col2>0.2648 </col2>
<col3>0.0599 </col3>
<orient>78.6812 </orient>
<X>16.0591 </X>
<Y>14.6769 </Y>
</outline>
<outline>
<col1>0.4949 </col1>
<col2>0.4131 </col2>
<col3>0.1606 </col3>
<orient>48.1341 </orient>
<X>16.6041 </X>
<Y>11.6818 </Y>
</outline>
<outline>
<col1>0.3632 </col1>
<col2>0.3144 </col2>
<col3>0.0897 </col3>
<orient>6.1551 </orient>
<X>2.2324 </X>
<Y>16.8578 </Y>
</outline>
<outline>
<col1>0.3840 </col1>
<col2>0.3682 </col2>
<col3>0.1111 </col3>
<orient>119.6800 </orient>
<X>6.1455 </X>
<Y>1.2637 </Y>
</outline>
<outline>
<col1>0.1531 </col1>
<col2>0.1287 </col2>
<col3>0.0155 </col3>
<orient>156.9676 </orient>
<X>1.6272 </X>
<Y>2.9129 </Y>
</outline>
<outline>
<col1>0.0891 </col1>
<col2>0.0728 </col2>
<col3>0.0051 </col3>
<orient>83.5640 </orient>
<X>11.0644 </X>
<Y>15.5949 </Y>
</outline>
<outline>
<col1>0.3625 </col1>
<col2>0.2467 </col2>
<col3>0.0702 </col3>
<orient>177.2287 </orient>
<X>6.1805 </X>
<Y>4.4987 </Y>
</outline>
<outline>
<col1>0.5332 </col1>
<col2>0.4343 </col2>
<col3>0.1819 </col3>
<orient>103.1619 </orient>
<X>3.2476 </X>
<Y>14.6762 </Y>
</outline>
<outline>
<col1>0.1477 </col1>
<col2>0.1009 </col2>
<col3>0.0117 </col3>
<orient>160.5769 </orient>
<X>4.9508 </X>
<Y>15.7431 </Y>
</outline>
<outline>
<col1>0.5153 </col1>
<col2>0.4067 </col2>
<col3>0.1646 </col3>
<orient>153.3617 </orient>
<X>8.1771 </X>
<Y>11.0770 </Y>
</outline>
<outline>
<col1>0.2404 </col1>
<col2>0.1827 </col2>
<col3>0.0345 </col3>
<orient>25.0435 </orient>
<X>5.6263 </X>
<Y>6.0828 </Y>
</outline>
<outline>
<col1>0.5262 </col1>
<col2>0.4102 </col2>
<col3>0.1695 </col3>
<orient>51.3825 </orient>
<X>2.3974 </X>
<Y>2.3924 </Y>
</outline>
<outline>
<col1>0.3745 </col1>
<col2>0.3164 </col2>
<col3>0.0931 </col3>
<orient>116.7735 </orient>
<X>16.3923 </X>
<Y>2.2913 </Y>
</outline>
<outline>
<col1>0.2705 </col1>
<col2>0.2209 </col2>
<col3>0.0469 </col3>
<orient>17.0409 </orient>
<X>9.7891 </X>
<Y>11.0664 </Y>
</outline>
<outline>
<col1>0.2512 </col1>
<col2>0.2060 </col2>
<col3>0.0406 </col3>
<orient>28.4976 </orient>
<X>10.2404 </X>
<Y>12.0864 </Y>
</outline>
<outline>
<col1>0.5794 </col1>
<col2>0.4817 </col2>
<col3>0.2192 </col3>
<orient>20.5860 </orient>
<X>4.5724 </X>
<Y>7.6664 </Y>
</outline>
<outline>
<col1>0.1673 </col1>
<col2>0.1299 </col2>
<col3>0.0171 </col3>
<orient>82.9087 </orient>
<X>4.8975 </X>
<Y>0.4408 </Y>
</outline>
<outline>
<col1>1.2514 </col1>
<col2>0.8813 </col2>
<col3>0.8662 </col3>
<orient>8.7950 </orient>
<X>10.5305 </X>
<Y>1.3354 </Y>
</outline>
<outline>
<col1>0.5834 </col1>
<col2>0.3899 </col2>
<col3>0.1787 </col3>
<orient>166.2579 </orient>
<X>3.0898 </X>
<Y>15.5197 </Y>
</outline>
<outline>
<col1>0.1294 </col1>
<col2>0.1269 </col2>
<col3>0.0129 </col3>
<orient>98.2662 </orient>
<X>7.6437 </X>
<Y>12.2066 </Y>
</outline>
<outline>
<col1>0.0196 </col1>
<col2>0.0179 </col2>
<col3>0.0003 </col3>
<orient>106.0032 </orient>
<X>1.5204 </X>
<Y>11.3930 </Y>
</outline>
<outline>
<col1>0.1311 </col1>
<col2>0.1020 </col2>
<col3>0.0105 </col3>
<orient>21.7673 </orient>
<X>1.9632 </X>
<Y>11.6610 </Y>
</outline>
<outline>
<col1>0.2816 </col1>
<col2>0.2429 </col2>
<col3>0.0537 </col3>
<orient>130.2296 </orient>
<X>1.5750 </X>
<Y>3.5223 </Y>
</outline>
<outline>
<col1>0.4661 </col1>
<col2>0.3564 </col2>
<col3>0.1305 </col3>
<orient>9.2082 </orient>
<X>13.8752 </X>
<Y>11.0378 </Y>
</outline>
<outline>
<col1>0.1595 </col1>
<col2>0.1265 </col2>
<col3>0.0159 </col3>
<orient>121.0143 </orient>
<X>1.8572 </X>
<Y>1.0726 </Y>
</outline>
<outline>
<col1>0.9089 </col1>
<col2>0.7581 </col2>
<col3>0.5412 </col3>
<orient>174.6999 </orient>
<X>10.6688 </X>
<Y>16.2780 </Y>
</outline>
<outline>
<col1>0.3949 </col1>
<col2>0.3269 </col2>
<col3>0.1014 </col3>
<orient>67.2785 </orient>
<X>6.9569 </X>
<Y>16.5940 </Y>
</outline>
<outline>
<col1>0.7444 </col1>
<col2>0.5340 </col2>
<col3>0.3122 </col3>
<orient>5.7589 </orient>
<X>2.4617 </X>
<Y>2.2195 </Y>
</outline>
<outline>
<col1>0.0433 </col1>
<col2>0.0303 </col2>
<col3>0.0010 </col3>
<orient>35.4350 </orient>
<X>16.2191 </X>
<Y>5.5885 </Y>
</outline>
<outline>
<col1>0.0979 </col1>
<col2>0.0707 </col2>
<col3>0.0054 </col3>
<orient>127.5900 </orient>
<X>7.0467 </X>
<Y>5.2066 </Y>
</outline>
<outline>
<col1>1.2301 </col1>
<col2>0.9112 </col2>
<col3>0.8803 </col3>
<orient>157.0917 </orient>
<X>5.2354 </X>
<Y>15.6334 </Y>
</outline>
<outline>
<col1>0.0170 </col1>
<col2>0.0130 </col2>
<col3>0.0002 </col3>
<orient>139.0364 </orient>
<X>16.6042 </X>
<Y>13.4944 </Y>
</outline>
<outline>
<col1>0.0622 </col1>
<col2>0.0503 </col2>
<col3>0.0025 </col3>
<orient>36.0387 </orient>
<X>1.6754 </X>
<Y>0.5824 </Y>
</outline>
<outline>
<col1>0.0207 </col1>
<col2>0.0199 </col2>
<col3>0.0003 </col3>
<orient>26.5767 </orient>
<X>14.9720 </X>
<Y>16.5922 </Y>
</outline>
<outline>
<col1>0.7903 </col1>
<col2>0.6404 </col2>
<col3>0.3975 </col3>
<orient>26.3333 </orient>
<X>15.8438 </X>
<Y>8.7950 </Y>
</outline>
<outline>
<col1>0.1886 </col1>
<col2>0.1572 </col2>
<col3>0.0233 </col3>
<orient>177.1776 </orient>
<X>0.3949 </X>
<Y>4.6542 </Y>
</outline>
<outline>
<col1>0.8889 </col1>
<col2>0.7168 </col2>
<col3>0.5005 </col3>
<orient>118.1685 </orient>
<X>12.8778 </X>
<Y>6.9323 </Y>
</outline>
<outline>
<col1>0.1306 </col1>
<col2>0.1012 </col2>
<col3>0.0104 </col3>
<orient>88.9828 </orient>
<X>12.2097 </X>
<Y>13.9308 </Y>
</outline>
<outline>
<col1>0.0937 </col1>
<col2>0.0634 </col2>
<col3>0.0047 </col3>
<orient>80.9770 </orient>
<X>1.4638 </X>
<Y>6.5307 </Y>
</outline>
<outline>
<col1>0.2352 </col1>
<col2>0.1769 </col2>
<col3>0.0327 </col3>
<orient>112.2184 </orient>
<X>5.0548 </X>
<Y>7.9712 </Y>
</outline>
<outline>
<col1>0.3458 </col1>
<col2>0.2841 </col2>
<col3>0.0772 </col3>
<orient>63.4903 </orient>
<X>13.4137 </X>
<Y>16.2803 </Y>
</outline>
<outline>
<col1>0.0765 </col1>
<col2>0.0605 </col2>
<col3>0.0036 </col3>
<orient>86.2821 </orient>
<X>1.9248 </X>
<Y>12.7927 </Y>
</outline>
<outline>
<col1>0.4480 </col1>
<col2>0.3429 </col2>
<col3>0.1207 </col3>
<orient>173.7422 </orient>
<X>15.2602 </X>
<Y>9.9467 </Y>
</outline>
<outline>
<col1>0.1458 </col1>
<col2>0.1405 </col2>
<col3>0.0161 </col3>
<orient>18.3112 </orient>
<X>6.1067 </X>
<Y>10.1908 </Y>
</outline>
<outline>
<col1>0.3653 </col1>
<col2>0.2734 </col2>
<col3>0.0784 </col3>
<orient>57.3842 </orient>
<X>9.8297 </X>
<Y>3.5868 </Y>
</outline>
<outline>
<col1>0.1753 </col1>
<col2>0.1435 </col2>
<col3>0.0198 </col3>
<orient>130.1594 </orient>
<X>7.6456 </X>
<Y>7.7308 </Y>
</outline>
<outline>
<col1>0.8463 </col1>
<col2>0.5650 </col2>
<col3>0.3755 </col3>
<orient>60.2665 </orient>
<X>12.6381 </X>
<Y>13.7039 </Y>
</outline>
<outline>
<col1>0.0737 </col1>
<col2>0.0604 </col2>
<col3>0.0035 </col3>
<orient>177.1029 </orient>
<X>10.8145 </X>
<Y>14.2401 </Y>
</outline>
<outline>
<col1>0.4259 </col1>
<col2>0.3487 </col2>
<col3>0.1166 </col3>
<orient>101.9751 </orient>
<X>10.2899 </X>
<Y>6.6295 </Y>
</outline>
<outline>
<col1>0.6873 </col1>
<col2>0.5652 </col2>
<col3>0.3051 </col3>
<orient>83.1879 </orient>
<X>11.7139 </X>
<Y>13.5878 </Y>
</outline>
<outline>
<col1>0.1033 </col1>
<col2>0.0976 </col2>
<col3>0.0079 </col3>
<orient>16.4106 </orient>
<X>7.5192 </X>
<Y>6.5302 </Y>
</outline>
<outline>
<col1>0.6756 </col1>
<col2>0.5886 </col2>
<col3>0.3123 </col3>
<orient>122.1276 </orient>
<X>11.6390 </X>
<Y>13.9411 </Y>
</outline>
<outline>
<col1>0.0737 </col1>
<col2>0.0534 </col2>
<col3>0.0031 </col3>
<orient>48.5786 </orient>
<X>7.0032 </X>
<Y>7.1968 </Y>
</outline>
<outline>
<col1>0.1880 </col1>
<col2>0.1356 </col2>
<col3>0.0200 </col3>
<orient>20.3246 </orient>
<X>0.9082 </X>
<Y>12.4263 </Y>
</outline>
<outline>
<col1>0.3120 </col1>
<col2>0.2504 </col2>
<col3>0.0614 </col3>
<orient>47.2258 </orient>
<X>11.6330 </X>
<Y>12.9638 </Y>
</outline>
<outline>
<col1>0.0865 </col1>
<col2>0.0661 </col2>
<col3>0.0045 </col3>
<orient>34.8984 </orient>
<X>13.3501 </X>
<Y>3.5726 </Y>
</outline>
<outline>
<col1>0.4675 </col1>
<col2>0.3914 </col2>
<col3>0.1437 </col3>
<orient>125.0119 </orient>
<X>5.0598 </X>
<Y>7.1305 </Y>
</outline>
<outline>
<col1>0.5119 </col1>
<col2>0.3948 </col2>
<col3>0.1587 </col3>
<orient>64.3547 </orient>
<X>1.7133 </X>
<Y>0.8312 </Y>
</outline>
<outline>
<col1>0.1585 </col1>
<col2>0.1333 </col2>
<col3>0.0166 </col3>
<orient>155.9082 </orient>
<X>3.6968 </X>
<Y>11.5110 </Y>
</outline>
<outline>
<col1>0.3323 </col1>
<col2>0.2830 </col2>
<col3>0.0739 </col3>
<orient>151.4798 </orient>
<X>11.7713 </X>
<Y>14.7481 </Y>
</outline>
<outline>
<col1>0.1205 </col1>
<col2>0.0948 </col2>
<col3>0.0090 </col3>
<orient>56.0571 </orient>
<X>11.6702 </X>
<Y>1.7085 </Y>
</outline>
<outline>
<col1>0.7230 </col1>
<col2>0.5639 </col2>
<col3>0.3202 </col3>
<orient>49.5386 </orient>
<X>0.3465 </X>
<Y>6.9577 </Y>
</outline>
<outline>
<col1>1.1148 </col1>
<col2>0.9345 </col2>
<col3>0.8182 </col3>
<orient>165.0072 </orient>
<X>4.0544 </X>
<Y>7.8306 </Y>
</outline>
<outline>
<col1>0.4841 </col1>
<col2>0.3860 </col2>
<col3>0.1468 </col3>
<orient>107.6680 </orient>
<X>3.6357 </X>
<Y>7.5131 </Y>
</outline>
<outline>
<col1>0.8071 </col1>
<col2>0.5502 </col2>
<col3>0.3488 </col3>
<orient>116.5331 </orient>
<X>14.6304 </X>
<Y>4.4809 </Y>
</outline>
<outline>
<col1>0.2303 </col1>
<col2>0.1606 </col2>
<col3>0.0291 </col3>
<orient>41.0492 </orient>
<X>6.9537 </X>
<Y>8.6389 </Y>
</outline>
<outline>
<col1>0.0895 </col1>
<col2>0.0762 </col2>
<col3>0.0054 </col3>
<orient>157.3058 </orient>
<X>9.0414 </X>
<Y>13.1435 </Y>
</outline>
<outline>
<col1>0.4068 </col1>
<col2>0.3116 </col2>
<col3>0.0996 </col3>
<orient>0.5017 </orient>
<X>9.3386 </X>
<Y>0.8530 </Y>
</outline>
<outline>
<col1>0.7309 </col1>
<col2>0.4976 </col2>
<col3>0.2856 </col3>
<orient>84.2981 </orient>
<X>0.4715 </X>
<Y>4.1037 </Y>
</outline>
<outline>
<col1>0.2708 </col1>
<col2>0.2305 </col2>
<col3>0.0490 </col3>
<orient>111.3481 </orient>
<X>8.3253 </X>
<Y>8.9859 </Y>
</outline>
<outline>
<col1>0.6010 </col1>
<col2>0.4559 </col2>
<col3>0.2152 </col3>
<orient>152.1540 </orient>
<X>13.4939 </X>
<Y>7.8814 </Y>
</outline>
<outline>
<col1>0.6152 </col1>
<col2>0.5288 </col2>
<col3>0.2555 </col3>
<orient>14.3404 </orient>
<X>11.6308 </X>
<Y>5.0788 </Y>
</outline>
<outline>
<col1>0.8437 </col1>
<col2>0.6336 </col2>
<col3>0.4199 </col3>
<orient>141.8170 </orient>
<X>2.5068 </X>
<Y>6.8447 </Y>
</outline>
<outline>
<col1>0.5329 </col1>
<col2>0.3642 </col2>
<col3>0.1524 </col3>
<orient>35.7882 </orient>
<X>10.8149 </X>
<Y>12.2588 </Y>
</outline>
<outline>
<col1>0.1557 </col1>
<col2>0.1232 </col2>
<col3>0.0151 </col3>
<orient>148.2848 </orient>
<X>11.0446 </X>
<Y>2.9824 </Y>
</outline>
<outline>
<col1>0.3367 </col1>
<col2>0.2829 </col2>
<col3>0.0748 </col3>
<orient>11.0175 </orient>
<X>7.0686 </X>
<Y>0.3730 </Y>
</outline>
<outline>
<col1>0.2959 </col1>
<col2>0.2108 </col2>
<col3>0.0490 </col3>
<orient>88.1073 </orient>
<X>11.9872 </X>
<Y>7.2597 </Y>
</outline>
<outline>
<col1>0.4334 </col1>
<col2>0.3379 </col2>
<col3>0.1150 </col3>
<orient>33.5672 </orient>
<X>10.6675 </X>
<Y>11.0081 </Y>
</outline>
<outline>
<col1>0.2769 </col1>
<col2>0.2208 </col2>
<col3>0.0480 </col3>
<orient>135.3858 </orient>
<X>12.7022 </X>
<Y>6.2597 </Y>
</outline>
<outline>
<col1>0.6519 </col1>
<col2>0.5323 </col2>
<col3>0.2725 </col3>
<orient>77.3747 </orient>
<X>12.1461 </X>
<Y>9.1884 </Y>
</outline>
<outline>
<col1>0.1479 </col1>
<col2>0.1162 </col2>
<col3>0.0135 </col3>
<orient>168.3716 </orient>
<X>3.7781 </X>
<Y>4.1325 </Y>
</outline>
<outline>
<col1>0.8064 </col1>
<col2>0.5686 </col2>
<col3>0.3601 </col3>
<orient>57.4894 </orient>
<X>14.7706 </X>
<Y>0.8569 </Y>
</outline>
<outline>
<col1>0.1944 </col1>
<col2>0.1341 </col2>
<col3>0.0205 </col3>
<orient>72.8872 </orient>
<X>15.2776 </X>
<Y>11.7497 </Y>
</outline>
<outline>
<col1>0.0608 </col1>
<col2>0.0434 </col2>
<col3>0.0021 </col3>
<orient>15.3085 </orient>
<X>11.7314 </X>
<Y>10.0842 </Y>
</outline>
<outline>
<col1>0.0709 </col1>
<col2>0.0597 </col2>
<col3>0.0033 </col3>
<orient>29.2340 </orient>
<X>5.1555 </X>
<Y>14.3554 </Y>
</outline>
<outline>
<col1>0.6225 </col1>
<col2>0.4503 </col2>
<col3>0.2201 </col3>
<orient>71.4227 </orient>
<X>5.6401 </X>
<Y>5.7464 </Y>
</outline>
<outline>
<col1>0.3677 </col1>
<col2>0.3052 </col2>
<col3>0.0881 </col3>
<orient>87.9387 </orient>
<X>6.3565 </X>
<Y>8.8865 </Y>
</outline>
<outline>
<col1>0.6403 </col1>
<col2>0.4620 </col2>
<col3>0.2324 </col3>
<orient>174.0023 </orient>
<X>1.7432 </X>
<Y>10.4770 </Y>
</outline>
<outline>
<col1>0.0197 </col1>
<col2>0.0168 </col2>
<col3>0.0003 </col3>
<orient>131.2050 </orient>
<X>15.9210 </X>
<Y>15.8576 </Y>
</outline>
<outline>
<col1>0.2157 </col1>
<col2>0.1867 </col2>
<col3>0.0316 </col3>
<orient>167.4972 </orient>
<X>5.4788 </X>
<Y>8.0593 </Y>
</outline>
<outline>
<col1>0.1738 </col1>
<col2>0.1266 </col2>
<col3>0.0173 </col3>
<orient>149.7676 </orient>
<X>8.9029 </X>
<Y>12.6760 </Y>
</outline>
<outline>
<col1>0.2299 </col1>
<col2>0.1621 </col2>
<col3>0.0293 </col3>
<orient>34.5388 </orient>
<X>3.5244 </X>
<Y>13.0001 </Y>
</outline>
<outline>
<col1>0.2307 </col1>
<col2>0.1871 </col2>
<col3>0.0339 </col3>
<orient>172.8536 </orient>
<X>9.1182 </X>
<Y>1.8968 </Y>
</outline>
<outline>
<col1>0.2619 </col1>
<col2>0.2222 </col2>
<col3>0.0457 </col3>
<orient>8.2392 </orient>
<X>13.7912 </X>
<Y>2.4166 </Y>
</outline>
<outline>
<col1>0.6542 </col1>
<col2>0.5204 </col2>
<col3>0.2674 </col3>
<orient>48.5207 </orient>
<X>14.6580 </X>
<Y>12.6804 </Y>
</outline>
<outline>
<col1>0.9195 </col1>
<col2>0.7890 </col2>
<col3>0.5698 </col3>
<orient>58.2118 </orient>
<X>2.2069 </X>
<Y>3.0780 </Y>
</outline>
<outline>
<col1>0.0436 </col1>
<col2>0.0329 </col2>
<col3>0.0011 </col3>
<orient>26.4877 </orient>
<X>5.0476 </X>
<Y>12.8634 </Y>
</outline>
<outline>
<col1>0.1817 </col1>
<col2>0.1494 </col2>
<col3>0.0213 </col3>
<orient>47.7042 </orient>
<X>13.0500 </X>
<Y>6.0857 </Y>
</outline>
<outline>
<col1>0.5067 </col1>
<col2>0.3461 </col2>
<col3>0.1377 </col3>
<orient>62.3506 </orient>
<X>14.0154 </X>
<Y>12.9024 </Y>
</outline>
<outline>
<col1>0.1026 </col1>
<col2>0.0732 </col2>
<col3>0.0059 </col3>
<orient>14.3544 </orient>
<X>2.9978 </X>
<Y>5.8145 </Y>
</outline>
<outline>
<col1>0.1396 </col1>
<col2>0.1164 </col2>
<col3>0.0128 </col3>
<orient>27.5454 </orient>
<X>4.1551 </X>
<Y>10.5836 </Y>
</outline>
<outline>
<col1>0.5299 </col1>
<col2>0.4601 </col2>
<col3>0.1915 </col3>
<orient>60.7567 </orient>
<X>13.2508 </X>
<Y>7.9812 </Y>
</outline>
<outline>
<col1>0.1056 </col1>
<col2>0.0908 </col2>
<col3>0.0075 </col3>
<orient>17.2403 </orient>
<X>10.4204 </X>
<Y>14.6445 </Y>
</outline>
<outline>
<col1>0.7138 </col1>
<col2>0.5199 </col2>
<col3>0.2915 </col3>
<orient>10.2171 </orient>
<X>2.3188 </X>
<Y>2.5805 </Y>
</outline>
<outline>
<col1>0.2519 </col1>
<col2>0.2009 </col2>
<col3>0.0397 </col3>
<orient>99.8551 </orient>
<X>4.9021 </X>
<Y>10.8748 </Y>
</outline>
<outline>
<col1>0.0464 </col1>
<col2>0.0418 </col2>
<col3>0.0015 </col3>
<orient>132.5416 </orient>
<X>6.1394 </X>
<Y>15.9583 </Y>
</outline>
<outline>
<col1>0.0514 </col1>
<col2>0.0407 </col2>
<col3>0.0016 </col3>
<orient>133.0771 </orient>
<X>1.2930 </X>
<Y>1.9425 </Y>
</outline>
<outline>
<col1>0.3641 </col1>
<col2>0.2934 </col2>
<col3>0.0839 </col3>
<orient>115.7328 </orient>
<X>8.3810 </X>
<Y>1.9521 </Y>
</outline>
<outline>
<col1>0.3673 </col1>
<col2>0.2756 </col2>
<col3>0.0795 </col3>
<orient>71.5632 </orient>
<X>8.7084 </X>
<Y>5.8437 </Y>
</outline>
<outline>
<col1>0.2691 </col1>
<col2>0.1817 </col2>
<col3>0.0384 </col3>
<orient>3.8850 </orient>
<X>15.5114 </X>
<Y>1.5040 </Y>
</outline>
<outline>
<col1>0.1173 </col1>
<col2>0.0979 </col2>
<col3>0.0090 </col3>
<orient>17.4751 </orient>
<X>13.3068 </X>
<Y>2.4599 </Y>
</outline>
<outline>
<col1>0.3919 </col1>
<col2>0.3253 </col2>
<col3>0.1001 </col3>
<orient>31.6533 </orient>
<X>14.8386 </X>
<Y>11.1834 </Y>
</outline>
<outline>
<col1>0.8437 </col1>
<col2>0.7193 </col2>
<col3>0.4767 </col3>
<orient>88.9862 </orient>
<X>6.7189 </X>
<Y>8.0324 </Y>
</outline>
<outline>
<col1>0.5927 </col1>
<col2>0.4717 </col2>
<col3>0.2196 </col3>
<orient>104.0861 </orient>
<X>7.8747 </X>
<Y>15.4861 </Y>
</outline>
<outline>
<col1>0.2973 </col1>
<col2>0.2507 </col2>
<col3>0.0585 </col3>
<orient>151.1954 </orient>
<X>1.6216 </X>
<Y>2.6158 </Y>
</outline>
<outline>
<col1>0.2480 </col1>
<col2>0.1939 </col2>
<col3>0.0378 </col3>
<orient>84.1227 </orient>
<X>10.6665 </X>
<Y>6.0526 </Y>
</outline>
<outline>
<col1>0.2084 </col1>
<col2>0.1568 </col2>
<col3>0.0257 </col3>
<orient>145.9635 </orient>
<X>0.2696 </X>
<Y>14.7331 </Y>
</outline>
<outline>
<col1>0.4301 </col1>
<col2>0.2913 </col2>
<col3>0.0984 </col3>
<orient>95.8186 </orient>
<X>13.8027 </X>
<Y>11.0996 </Y>
</outline>
<outline>
<col1>0.4055 </col1>
<col2>0.3278 </col2>
<col3>0.1044 </col3>
<orient>1.7039 </orient>
<X>6.1480 </X>
<Y>4.9323 </Y>
</outline>
<outline>
<col1>0.0901 </col1>
<col2>0.0610 </col2>
<col3>0.0043 </col3>
<orient>59.0405 </orient>
<X>2.9964 </X>
<Y>16.7422 </Y>
</outline>
<outline>
<col1>0.7690 </col1>
<col2>0.5941 </col2>
<col3>0.3588 </col3>
<orient>155.5192 </orient>
<X>8.2254 </X>
<Y>4.4648 </Y>
</outline>
<outline>
<col1>0.5211 </col1>
<col2>0.4520 </col2>
<col3>0.1850 </col3>
<orient>68.4262 </orient>
<X>1.6058 </X>
<Y>7.7436 </Y>
</outline>
<outline>
<col1>0.1141 </col1>
<col2>0.0902 </col2>
<col3>0.0081 </col3>
<orient>77.8078 </orient>
<X>9.4685 </X>
<Y>13.7278 </Y>
</outline>
<outline>
<col1>0.3250 </col1>
<col2>0.2993 </col2>
<col3>0.0764 </col3>
<orient>55.3076 </orient>
<X>16.4980 </X>
<Y>11.4484 </Y>
</outline>
<outline>
<col1>0.3054 </col1>
<col2>0.2566 </col2>
<col3>0.0615 </col3>
<orient>40.4324 </orient>
<X>9.6238 </X>
<Y>6.1275 </Y>
</outline>
<outline>
<col1>0.1646 </col1>
<col2>0.1463 </col2>
<col3>0.0189 </col3>
<orient>40.4964 </orient>
<X>15.1801 </X>
<Y>1.9094 </Y>
</outline>
<outline>
<col1>0.4754 </col1>
<col2>0.3831 </col2>
<col3>0.1431 </col3>
<orient>131.7498 </orient>
<X>16.4403 </X>
<Y>12.5246 </Y>
</outline>
<outline>
<col1>0.3979 </col1>
<col2>0.3343 </col2>
<col3>0.1045 </col3>
<orient>17.8391 </orient>
<X>3.5461 </X>
<Y>3.2888 </Y>
</outline>
<outline>
<col1>1.3313 </col1>
<col2>1.0478 </col2>
<col3>1.0956 </col3>
<orient>48.4327 </orient>
<X>15.8387 </X>
<Y>12.2262 </Y>
</outline>
<outline>
<col1>1.0753 </col1>
<col2>0.7319 </col2>
<col3>0.6182 </col3>
<orient>134.9767 </orient>
<X>14.5557 </X>
<Y>9.3042 </Y>
</outline>
<outline>
<col1>0.1154 </col1>
<col2>0.0844 </col2>
<col3>0.0076 </col3>
<orient>154.2309 </orient>
<X>5.2725 </X>
<Y>15.9249 </Y>
</outline>
<outline>
<col1>0.2558 </col1>
<col2>0.2051 </col2>
<col3>0.0412 </col3>
<orient>14.5193 </orient>
<X>16.3237 </X>
<Y>3.8458 </Y>
</outline>
<outline>
<col1>0.2478 </col1>
<col2>0.1868 </col2>
<col3>0.0364 </col3>
<orient>164.2561 </orient>
<X>3.2581 </X>
<Y>0.7188 </Y>
</outline>
<outline>
<col1>0.3516 </col1>
<col2>0.2644 </col2>
<col3>0.0730 </col3>
<orient>121.6566 </orient>
<X>3.2722 </X>
<Y>6.2187 </Y>
</outline>
<outline>
<col1>0.4853 </col1>
<col2>0.3515 </col2>
<col3>0.1340 </col3>
<orient>174.0240 </orient>
<X>11.8540 </X>
<Y>6.0203 </Y>
</outline>
<outline>
<col1>0.2893 </col1>
<col2>0.2666 </col2>
<col3>0.0606 </col3>
<orient>73.7544 </orient>
<X>4.5005 </X>
<Y>16.0592 </Y>
</outline>
<outline>
<col1>0.0353 </col1>
<col2>0.0293 </col2>
<col3>0.0008 </col3>
<orient>3.3734 </orient>
<X>2.3937 </X>
<Y>16.4891 </Y>
</outline>
<outline>
<col1>0.1923 </col1>
<col2>0.1344 </col2>
<col3>0.0203 </col3>
<orient>88.4024 </orient>
<X>8.0550 </X>
<Y>4.7769 </Y>
</outline>
<outline>
<col1>0.2398 </col1>
<col2>0.1962 </col2>
<col3>0.0370 </col3>
<orient>153.8647 </orient>
<X>9.8808 </X>
<Y>16.0817 </Y>
</outline>
<outline>
<col1>0.6410 </col1>
<col2>0.4788 </col2>
<col3>0.2410 </col3>
<orient>172.4678 </orient>
<X>16.1261 </X>
<Y>6.5988 </Y>
</outline>
<outline>
<col1>0.5971 </col1>
<col2>0.4738 </col2>
<col3>0.2222 </col3>
<orient>26.2011 </orient>
<X>1.8080 </X>
<Y>0.7444 </Y>
</outline>
<outline>
<col1>1.7380 </col1>
<col2>1.1827 </col2>
<col3>1.6145 </col3>
<orient>116.2779 </orient>
<X>12.7248 </X>
<Y>16.6821 </Y>
</outline>
<outline>
<col1>0.1558 </col1>
<col2>0.1174 </col2>
<col3>0.0144 </col3>
<orient>165.1028 </orient>
<X>7.4681 </X>
<Y>15.1377 </Y>
</outline>
<outline>
<col1>0.1245 </col1>
<col2>0.1010 </col2>
<col3>0.0099 </col3>
<orient>51.7555 </orient>
<X>5.4254 </X>
<Y>0.3316 </Y>
</outline>
<outline>
<col1>0.3641 </col1>
<col2>0.2666 </col2>
<col3>0.0762 </col3>
<orient>108.0105 </orient>
<X>7.6198 </X>
<Y>7.3558 </Y>
</outline>
<outline>
<col1>0.7758 </col1>
<col2>0.6509 </col2>
<col3>0.3966 </col3>
<orient>175.6262 </orient>
<X>6.9653 </X>
<Y>12.0572 </Y>
</outline>
<outline>
<col1>0.4558 </col1>
<col2>0.3336 </col2>
<col3>0.1194 </col3>
<orient>73.7760 </orient>
<X>8.4858 </X>
<Y>3.8209 </Y>
</outline>
<outline>
<col1>0.2557 </col1>
<col2>0.1825 </col2>
<col3>0.0366 </col3>
<orient>122.1326 </orient>
<X>13.8580 </X>
<Y>5.1570 </Y>
</outline>
<outline>
<col1>0.9680 </col1>
<col2>0.7069 </col2>
<col3>0.5374 </col3>
<orient>168.6030 </orient>
<X>7.1213 </X>
<Y>7.6810 </Y>
</outline>
<outline>
<col1>0.0692 </col1>
<col2>0.0582 </col2>
<col3>0.0032 </col3>
<orient>135.0533 </orient>
<X>2.4804 </X>
<Y>0.4851 </Y>
</outline>
<outline>
<col1>0.6340 </col1>
<col2>0.4279 </col2>
<col3>0.2131 </col3>
<orient>21.6404 </orient>
<X>15.8977 </X>
<Y>15.7551 </Y>
</outline>
<outline>
<col1>0.2863 </col1>
<col2>0.2009 </col2>
<col3>0.0452 </col3>
<orient>6.1806 </orient>
<X>2.6950 </X>
<Y>14.8298 </Y>
</outline>
<outline>
<col1>0.3877 </col1>
<col2>0.2887 </col2>
<col3>0.0879 </col3>
<orient>178.4274 </orient>
<X>11.1793 </X>
<Y>4.9946 </Y>
</outline>
<outline>
<col1>0.2512 </col1>
<col2>0.1951 </col2>
<col3>0.0385 </col3>
<orient>54.7371 </orient>
<X>14.7405 </X>
<Y>5.3829 </Y>
</outline>
<outline>
<col1>0.2509 </col1>
<col2>0.2039 </col2>
<col3>0.0402 </col3>
<orient>166.9751 </orient>
<X>2.3760 </X>
<Y>1.4858 </Y>
</outline>
<outline>
<col1>0.1974 </col1>
<col2>0.1749 </col2>
<col3>0.0271 </col3>
<orient>134.7990 </orient>
<X>10.7641 </X>
<Y>1.0659 </Y>
</outline>
<outline>
<col1>0.1685 </col1>
<col2>0.1372 </col2>
<col3>0.0182 </col3>
<orient>133.5866 </orient>
<X>14.4792 </X>
<Y>14.8048 </Y>
</outline>
<outline>
<col1>0.4637 </col1>
<col2>0.3565 </col2>
<col3>0.1298 </col3>
<orient>134.8046 </orient>
<X>15.2773 </X>
<Y>10.2736 </Y>
</outline>
<outline>
<col1>0.0865 </col1>
<col2>0.0631 </col2>
<col3>0.0043 </col3>
<orient>130.3157 </orient>
<X>1.6448 </X>
<Y>12.7484 </Y>
</outline>
<outline>
<col1>0.2406 </col1>
<col2>0.1987 </col2>
<col3>0.0375 </col3>
<orient>25.1370 </orient>
<X>10.9537 </X>
<Y>7.0589 </Y>
</outline>
<outline>
<col1>0.3239 </col1>
<col2>0.2474 </col2>
<col3>0.0629 </col3>
<orient>160.7391 </orient>
<X>1.0724 </X>
<Y>13.4835 </Y>
</outline>
<outline>
<col1>0.2481 </col1>
<col2>0.2204 </col2>
<col3>0.0430 </col3>
<orient>62.6664 </orient>
<X>13.4431 </X>
<Y>4.6532 </Y>
</outline>
<outline>
<col1>0.4496 </col1>
<col2>0.4253 </col2>
<col3>0.1502 </col3>
<orient>139.0650 </orient>
<X>6.4835 </X>
<Y>6.2121 </Y>
</outline>
<outline>
<col1>0.7345 </col1>
<col2>0.6119 </col2>
<col3>0.3530 </col3>
<orient>166.0257 </orient>
<X>5.8662 </X>
<Y>2.1425 </Y>
</outline>
<outline>
<col1>1.2267 </col1>
<col2>0.9794 </col2>
<col3>0.9436 </col3>
<orient>128.8132 </orient>
<X>1.2902 </X>
<Y>3.1143 </Y>
</outline>
<outline>
<col1>1.0652 </col1>
<col2>0.8820 </col2>
<col3>0.7378 </col3>
<orient>14.9181 </orient>
<X>4.7084 </X>
<Y>9.4130 </Y>
</outline>
<outline>
<col1>0.4710 </col1>
<col2>0.3304 </col2>
<col3>0.1222 </col3>
<orient>30.3579 </orient>
<X>15.9010 </X>
<Y>5.4377 </Y>
</outline>
<outline>
<col1>0.1375 </col1>
<col2>0.1036 </col2>
<col3>0.0112 </col3>
<orient>109.4040 </orient>
<X>2.8613 </X>
<Y>3.8634 </Y>
</outline>
<outline>
<col1>0.3027 </col1>
<col2>0.2603 </col2>
<col3>0.0619 </col3>
<orient>6.4905 </orient>
<X>1.6889 </X>
<Y>12.8980 </Y>
</outline>
<outline>
<col1>0.0706 </col1>
<col2>0.0556 </col2>
<col3>0.0031 </col3>
<orient>100.0882 </orient>
<X>11.3752 </X>
<Y>10.5444 </Y>
</outline>
<outline>
<col1>0.1241 </col1>
<col2>0.0866 </col2>
<col3>0.0084 </col3>
<orient>164.3541 </orient>
<X>3.4690 </X>
<Y>5.6671 </Y>
</outline>
<outline>
<col1>0.2155 </col1>
<col2>0.1597 </col2>
<col3>0.0270 </col3>
<orient>61.9061 </orient>
<X>7.0227 </X>
<Y>5.9298 </Y>
</outline>
<outline>
<col1>0.0062 </col1>
<col2>0.0051 </col2>
<col3>0.0000 </col3>
<orient>149.1638 </orient>
<X>2.6149 </X>
<Y>0.8979 </Y>
</outline>
<outline>
<col1>0.2334 </col1>
<col2>0.1931 </col2>
<col3>0.0354 </col3>
<orient>172.9123 </orient>
<X>6.8762 </X>
<Y>13.8400 </Y>
</outline>
<outline>
<col1>0.9816 </col1>
<col2>0.8022 </col2>
<col3>0.6185 </col3>
<orient>117.7197 </orient>
<X>4.1429 </X>
<Y>5.8250 </Y>
</outline>
<outline>
<col1>0.7893 </col1>
<col2>0.6196 </col2>
<col3>0.3841 </col3>
<orient>59.3528 </orient>
<X>0.8727 </X>
<Y>12.2294 </Y>
</outline>
<outline>
<col1>0.4026 </col1>
<col2>0.3159 </col2>
<col3>0.0999 </col3>
<orient>20.4840 </orient>
<X>13.1012 </X>
<Y>7.2641 </Y>
</outline>
<outline>
<col1>0.4304 </col1>
<col2>0.3426 </col2>
<col3>0.1158 </col3>
<orient>126.7159 </orient>
<X>3.5894 </X>
<Y>8.0899 </Y>
</outline>
<outline>
<col1>0.0824 </col1>
<col2>0.0666 </col2>
<col3>0.0043 </col3>
<orient>107.6567 </orient>
<X>1.9764 </X>
<Y>10.4364 </Y>
</outline>
<outline>
<col1>0.2353 </col1>
<col2>0.2020 </col2>
<col3>0.0373 </col3>
<orient>59.7399 </orient>
<X>4.0890 </X>
<Y>9.6981 </Y>
</outline>
<outline>
<col1>0.2384 </col1>
<col2>0.1651 </col2>
<col3>0.0309 </col3>
<orient>65.6543 </orient>
<X>4.3366 </X>
<Y>9.9216 </Y>
</outline>
<outline>
<col1>1.1470 </col1>
<col2>0.9745 </col2>
<col3>0.8779 </col3>
<orient>58.5155 </orient>
<X>3.5927 </X>
<Y>7.9535 </Y>
</outline>
<outline>
<col1>0.5562 </col1>
<col2>0.4843 </col2>
<col3>0.2116 </col3>
<orient>35.9356 </orient>
<X>0.8589 </X>
<Y>5.9500 </Y>
</outline>
<outline>
<col1>0.2074 </col1>
<col2>0.1677 </col2>
<col3>0.0273 </col3>
<orient>50.2399 </orient>
<X>14.0271 </X>
<Y>10.2530 </Y>
</outline>
<outline>
<col1>0.1081 </col1>
<col2>0.0744 </col2>
<col3>0.0063 </col3>
<orient>78.5460 </orient>
<X>7.5977 </X>
<Y>13.2200 </Y>
</outline>
<outline>
<col1>1.0794 </col1>
<col2>1.0099 </col2>
<col3>0.8562 </col3>
<orient>163.7882 </orient>
<X>9.3272 </X>
<Y>3.9161 </Y>
</outline>
<outline>
<col1>0.3605 </col1>
<col2>0.2983 </col2>
<col3>0.0845 </col3>
<orient>96.8983 </orient>
<X>6.4732 </X>
<Y>14.0457 </Y>
</outline>
<outline>
<col1>0.3240 </col1>
<col2>0.2349 </col2>
<col3>0.0598 </col3>
<orient>172.9368 </orient>
<X>11.1441 </X>
<Y>8.0543 </Y>
</outline>
<outline>
<col1>0.3497 </col1>
<col2>0.2627 </col2>
<col3>0.0721 </col3>
<orient>170.1422 </orient>
<X>6.8453 </X>
<Y>16.2259 </Y>
</outline>
<outline>
<col1>0.3698 </col1>
<col2>0.2853 </col2>
<col3>0.0829 </col3>
<orient>169.9401 </orient>
<X>13.6492 </X>
<Y>13.8081 </Y>
</outline>
<outline>
<col1>0.0965 </col1>
<col2>0.0709 </col2>
<col3>0.0054 </col3>
<orient>86.6295 </orient>
<X>4.6474 </X>
<Y>9.4040 </Y>
</outline>
<outline>
<col1>0.3971 </col1>
<col2>0.2758 </col2>
<col3>0.0860 </col3>
<orient>36.5482 </orient>
<X>3.5708 </X>
<Y>4.5774 </Y>
</outline>
<outline>
<col1>0.2181 </col1>
<col2>0.1652 </col2>
<col3>0.0283 </col3>
<orient>23.9342 </orient>
<X>16.4212 </X>
<Y>11.8049 </Y>
</outline>
<outline>
<col1>0.0383 </col1>
<col2>0.0264 </col2>
<col3>0.0008 </col3>
<orient>148.4400 </orient>
<X>16.8030 </X>
<Y>6.1174 </Y>
</outline>
<outline>
<col1>0.3041 </col1>
<col2>0.2100 </col2>
<col3>0.0501 </col3>
<orient>78.7529 </orient>
<X>9.4457 </X>
<Y>13.7495 </Y>
</outline>
<outline>
<col1>0.2728 </col1>
<col2>0.2278 </col2>
<col3>0.0488 </col3>
<orient>20.9024 </orient>
<X>9.2742 </X>
<Y>1.0220 </Y>
</outline>
<outline>
<col1>0.4854 </col1>
<col2>0.4225 </col2>
<col3>0.1611 </col3>
<orient>129.7396 </orient>
<X>0.6128 </X>
<Y>6.8104 </Y>
</outline>
<outline>
<col1>0.2747 </col1>
<col2>0.2501 </col2>
<col3>0.0540 </col3>
<orient>164.7039 </orient>
<X>10.9694 </X>
<Y>4.4846 </Y>
</outline>
<outline>
<col1>0.2849 </col1>
<col2>0.2777 </col2>
<col3>0.0621 </col3>
<orient>71.5269 </orient>
<X>4.8255 </X>
<Y>13.3200 </Y>
</outline>
<outline>
<col1>0.2673 </col1>
<col2>0.1946 </col2>
<col3>0.0409 </col3>
<orient>94.3978 </orient>
<X>9.4176 </X>
<Y>9.8494 </Y>
</outline>
<outline>
<col1>0.0981 </col1>
<col2>0.0777 </col2>
<col3>0.0060 </col3>
<orient>101.9123 </orient>
<X>10.4506 </X>
<Y>2.1510 </Y>
</outline>
<outline>
<col1>0.1463 </col1>
<col2>0.1179 </col2>
<col3>0.0135 </col3>
<orient>147.8299 </orient>
<X>0.1652 </X>
<Y>9.1471 </Y>
</outline>
<outline>
<col1>0.2869 </col1>
<col2>0.2481 </col2>
<col3>0.0559 </col3>
<orient>92.3232 </orient>
<X>8.4243 </X>
<Y>16.7695 </Y>
</outline>
<outline>
<col1>0.1154 </col1>
<col2>0.0863 </col2>
<col3>0.0078 </col3>
<orient>150.4411 </orient>
<X>6.4719 </X>
<Y>8.2097 </Y>
</outline>
<outline>
<col1>0.6652 </col1>
<col2>0.4614 </col2>
<col3>0.2410 </col3>
<orient>76.6012 </orient>
<X>15.4780 </X>
<Y>16.1652 </Y>
</outline>
<outline>
<col1>0.7595 </col1>
<col2>0.6074 </col2>
<col3>0.3623 </col3>
<orient>142.4559 </orient>
<X>1.1629 </X>
<Y>9.9685 </Y>
</outline>
<outline>
<col1>0.2030 </col1>
<col2>0.1588 </col2>
<col3>0.0253 </col3>
<orient>28.8017 </orient>
<X>15.3338 </X>
<Y>12.9400 </Y>
</outline>
<outline>
<col1>0.1344 </col1>
<col2>0.1135 </col2>
<col3>0.0120 </col3>
<orient>87.2330 </orient>
<X>10.8085 </X>
<Y>3.1465 </Y>
</outline>
<outline>
<col1>0.0612 </col1>
<col2>0.0464 </col2>
<col3>0.0022 </col3>
<orient>20.8612 </orient>
<X>10.8630 </X>
<Y>4.8711 </Y>
</outline>
<outline>
<col1>0.6094 </col1>
<col2>0.4726 </col2>
<col3>0.2262 </col3>
<orient>1.7394 </orient>
<X>3.2471 </X>
<Y>12.6952 </Y>
</outline>
<outline>
<col1>0.2356 </col1>
<col2>0.1993 </col2>
<col3>0.0369 </col3>
<orient>169.9932 </orient>
<X>12.3689 </X>
<Y>6.3213 </Y>
</outline>
<outline>
<col1>0.3532 </col1>
<col2>0.2467 </col2>
<col3>0.0684 </col3>
<orient>146.9137 </orient>
<X>11.3397 </X>
<Y>13.1065 </Y>
</outline>
<outline>
<col1>0.7748 </col1>
<col2>0.5688 </col2>
<col3>0.3462 </col3>
<orient>23.8955 </orient>
<X>5.4777 </X>
<Y>8.2639 </Y>
</outline>
<outline>
<col1>0.2021 </col1>
<col2>0.1709 </col2>
<col3>0.0271 </col3>
<orient>77.9512 </orient>
<X>5.4670 </X>
<Y>16.5710 </Y>
</outline>
<outline>
<col1>0.3124 </col1>
<col2>0.2409 </col2>
<col3>0.0591 </col3>
<orient>148.3102 </orient>
<X>16.0285 </X>
<Y>5.2758 </Y>
</outline>
<outline>
<col1>0.2292 </col1>
<col2>0.1886 </col2>
<col3>0.0340 </col3>
<orient>170.0545 </orient>
<X>0.3501 </X>
<Y>7.9109 </Y>
</outline>
<outline>
<col1>0.0241 </col1>
<col2>0.0197 </col2>
<col3>0.0004 </col3>
<orient>68.1668 </orient>
<X>6.7905 </X>
<Y>9.6017 </Y>
</outline>
<outline>
<col1>0.9362 </col1>
<col2>0.7680 </col2>
<col3>0.5647 </col3>
<orient>70.6462 </orient>
<X>15.5377 </X>
<Y>4.1760 </Y>
</outline>
<outline>
<col1>0.0527 </col1>
<col2>0.0503 </col2>
<col3>0.0021 </col3>
<orient>131.4321 </orient>
<X>0.9625 </X>
<Y>15.6621 </Y>
</outline>
<outline>
<col1>0.7248 </col1>
<col2>0.5349 </col2>
<col3>0.3045 </col3>
<orient>92.3431 </orient>
<X>1.7290 </X>
<Y>11.5929 </Y>
</outline>
<outline>
<col1>0.1151 </col1>
<col2>0.0979 </col2>
<col3>0.0089 </col3>
<orient>120.2582 </orient>
<X>15.0970 </X>
<Y>12.8547 </Y>
</outline>
<outline>
<col1>0.0776 </col1>
<col2>0.0608 </col2>
<col3>0.0037 </col3>
<orient>177.7413 </orient>
<X>16.2044 </X>
<Y>14.8387 </Y>
</outline>
<outline>
<col1>0.2268 </col1>
<col2>0.1689 </col2>
<col3>0.0301 </col3>
<orient>95.5296 </orient>
<X>0.3156 </X>
<Y>1.2906 </Y>
</outline>
<outline>
<col1>0.1408 </col1>
<col2>0.1135 </col2>
<col3>0.0126 </col3>
<orient>133.4680 </orient>
<X>10.1791 </X>
<Y>8.1467 </Y>
</outline>
<outline>
<col1>0.5368 </col1>
<col2>0.3887 </col2>
<col3>0.1639 </col3>
<orient>33.4167 </orient>
<X>12.1517 </X>
<Y>5.1175 </Y>
</outline>
<outline>
<col1>0.2634 </col1>
<col2>0.2203 </col2>
<col3>0.0456 </col3>
<orient>116.3870 </orient>
<X>15.5538 </X>
<Y>7.9847 </Y>
</outline>
<outline>
<col1>0.7222 </col1>
<col2>0.5494 </col2>
<col3>0.3116 </col3>
<orient>19.6371 </orient>
<X>3.2211 </X>
<Y>14.9796 </Y>
</outline>
<outline>
<col1>0.1666 </col1>
<col2>0.1512 </col2>
<col3>0.0198 </col3>
<orient>9.3702 </orient>
<X>16.8256 </X>
<Y>8.6246 </Y>
</outline>
<outline>
<col1>0.1312 </col1>
<col2>0.1069 </col2>
<col3>0.0110 </col3>
<orient>30.3211 </orient>
<X>16.3986 </X>
<Y>13.4919 </Y>
</outline>
<outline>
<col1>0.2507 </col1>
<col2>0.1726 </col2>
<col3>0.0340 </col3>
<orient>110.4897 </orient>
<X>5.2076 </X>
<Y>2.5253 </Y>
</outline>
<outline>
<col1>0.1213 </col1>
<col2>0.1023 </col2>
<col3>0.0098 </col3>
<orient>27.5475 </orient>
<X>4.9871 </X>
<Y>16.4821 </Y>
</outline>
<outline>
<col1>0.0403 </col1>
<col2>0.0334 </col2>
<col3>0.0011 </col3>
<orient>55.1512 </orient>
<X>5.0123 </X>
<Y>1.1129 </Y>
</outline>
<outline>
<col1>0.2451 </col1>
<col2>0.1938 </col2>
<col3>0.0373 </col3>
<orient>37.0613 </orient>
<X>16.5399 </X>
<Y>8.3396 </Y>
</outline>
<outline>
<col1>0.7009 </col1>
<col2>0.6041 </col2>
<col3>0.3325 </col3>
<orient>161.1122 </orient>
<X>0.4918 </X>
<Y>3.4615 </Y>
</outline>
<outline>
<col1>0.1980 </col1>
<col2>0.1628 </col2>
<col3>0.0253 </col3>
<orient>92.4849 </orient>
<X>6.2890 </X>
<Y>9.7454 </Y>
</outline>
<outline>
<col1>0.4975 </col1>
<col2>0.4031 </col2>
<col3>0.1575 </col3>
<orient>82.8543 </orient>
<X>16.6161 </X>
<Y>2.3346 </Y>
</outline>
<outline>
<col1>0.0892 </col1>
<col2>0.0598 </col2>
<col3>0.0042 </col3>
<orient>1.5425 </orient>
<X>4.1363 </X>
<Y>7.8547 </Y>
</outline>
<outline>
<col1>0.1010 </col1>
<col2>0.0684 </col2>
<col3>0.0054 </col3>
<orient>10.3233 </orient>
<X>11.4297 </X>
<Y>8.7667 </Y>
</outline>
<outline>
<col1>0.2142 </col1>
<col2>0.1645 </col2>
<col3>0.0277 </col3>
<orient>120.3822 </orient>
<X>11.1083 </X>
<Y>14.9371 </Y>
</outline>
<outline>
<col1>0.0176 </col1>
<col2>0.0161 </col2>
<col3>0.0002 </col3>
<orient>36.5491 </orient>
<X>4.9588 </X>
<Y>16.3282 </Y>
</outline>
<outline>
<col1>0.0900 </col1>
<col2>0.0749 </col2>
<col3>0.0053 </col3>
<orient>139.4360 </orient>
<X>11.5278 </X>
<Y>14.7257 </Y>
</outline>
<outline>
<col1>0.2661 </col1>
<col2>0.2099 </col2>
<col3>0.0439 </col3>
<orient>155.4751 </orient>
<X>14.2159 </X>
<Y>14.9045 </Y>
</outline>
<outline>
<col1>1.2700 </col1>
<col2>1.0374 </col2>
<col3>1.0347 </col3>
<orient>124.7641 </orient>
<X>14.2506 </X>
<Y>12.4357 </Y>
</outline>
<outline>
<col1>0.9230 </col1>
<col2>0.6493 </col2>
<col3>0.4707 </col3>
<orient>28.8883 </orient>
<X>16.2299 </X>
<Y>0.6177 </Y>
</outline>
<outline>
<col1>0.0876 </col1>
<col2>0.0803 </col2>
<col3>0.0055 </col3>
<orient>14.6407 </orient>
<X>7.1055 </X>
<Y>10.5635 </Y>
</outline>
<outline>
<col1>0.2149 </col1>
<col2>0.1652 </col2>
<col3>0.0279 </col3>
<orient>167.0115 </orient>
<X>12.6769 </X>
<Y>4.5393 </Y>
</outline>
<outline>
<col1>0.3818 </col1>
<col2>0.3299 </col2>
<col3>0.0989 </col3>
<orient>28.0703 </orient>
<X>15.1786 </X>
<Y>16.5274 </Y>
</outline>
<outline>
<col1>0.1854 </col1>
<col2>0.1351 </col2>
<col3>0.0197 </col3>
<orient>122.1192 </orient>
<X>3.6040 </X>
<Y>14.4404 </Y>
</outline>
<outline>
<col1>0.7319 </col1>
<col2>0.5415 </col2>
<col3>0.3113 </col3>
<orient>140.1852 </orient>
<X>8.0736 </X>
<Y>4.4155 </Y>
</outline>
<outline>
<col1>0.4174 </col1>
<col2>0.2858 </col2>
<col3>0.0937 </col3>
<orient>63.5627 </orient>
<X>11.1333 </X>
<Y>6.5919 </Y>
</outline>
<outline>
<col1>0.9563 </col1>
<col2>0.7257 </col2>
<col3>0.5451 </col3>
<orient>145.5731 </orient>
<X>0.2358 </X>
<Y>8.2017 </Y>
</outline>
<outline>
<col1>0.3320 </col1>
<col2>0.2994 </col2>
<col3>0.0781 </col3>
<orient>166.3548 </orient>
<X>3.7021 </X>
<Y>15.5781 </Y>
</outline>
<outline>
<col1>0.0463 </col1>
<col2>0.0417 </col2>
<col3>0.0015 </col3>
<orient>1.9326 </orient>
<X>8.2576 </X>
<Y>11.7415 </Y>
</outline>
<outline>
<col1>0.2848 </col1>
<col2>0.2268 </col2>
<col3>0.0507 </col3>
<orient>18.6905 </orient>
<X>0.9556 </X>
<Y>5.4583 </Y>
</outline>
<outline>
<col1>0.3224 </col1>
<col2>0.2224 </col2>
<col3>0.0563 </col3>
<orient>146.8803 </orient>
<X>12.4257 </X>
<Y>1.2372 </Y>
</outline>
<outline>
<col1>0.6257 </col1>
<col2>0.5956 </col2>
<col3>0.2927 </col3>
<orient>107.0806 </orient>
<X>11.7270 </X>
<Y>12.7788 </Y>
</outline>
<outline>
<col1>0.8457 </col1>
<col2>0.6395 </col2>
<col3>0.4248 </col3>
<orient>61.3008 </orient>
<X>3.1894 </X>
<Y>6.8471 </Y>
</outline>
<outline>
<col1>0.1778 </col1>
<col2>0.1281 </col2>
<col3>0.0179 </col3>
<orient>10.3679 </orient>
<X>16.1549 </X>
<Y>9.7180 </Y>
</outline>
<outline>
<col1>0.2945 </col1>
<col2>0.2117 </col2>
<col3>0.0490 </col3>
<orient>95.2480 </orient>
<X>15.1195 </X>
<Y>16.1052 </Y>
</outline>
<outline>
<col1>0.0409 </col1>
<col2>0.0396 </col2>
<col3>0.0013 </col3>
<orient>42.1707 </orient>
<X>10.8480 </X>
<Y>10.8428 </Y>
</outline>
<outline>
<col1>1.2720 </col1>
<col2>1.0662 </col2>
<col3>1.0651 </col3>
<orient>39.9395 </orient>
<X>13.6897 </X>
<Y>16.8647 </Y>
</outline>
<outline>
<col1>0.4527 </col1>
<col2>0.3375 </col2>
<col3>0.1200 </col3>
<orient>139.4137 </orient>
<X>2.1247 </X>
<Y>7.2559 </Y>
</outline>
<outline>
<col1>0.1302 </col1>
<col2>0.0886 </col2>
<col3>0.0091 </col3>
<orient>47.3498 </orient>
<X>0.9701 </X>
<Y>14.5511 </Y>
</outline>
<outline>
<col1>1.1437 </col1>
<col2>0.8756 </col2>
<col3>0.7866 </col3>
<orient>177.6424 </orient>
<X>16.5851 </X>
<Y>11.9623 </Y>
</outline>
<outline>
<col1>0.1583 </col1>
<col2>0.1176 </col2>
<col3>0.0146 </col3>
<orient>145.6548 </orient>
<X>6.8688 </X>
<Y>16.3382 </Y>
</outline>
<outline>
<col1>0.0991 </col1>
<col2>0.0774 </col2>
<col3>0.0060 </col3>
<orient>160.4272 </orient>
<X>15.1200 </X>
<Y>5.7257 </Y>
</outline>
<outline>
<col1>0.0568 </col1>
<col2>0.0504 </col2>
<col3>0.0022 </col3>
<orient>107.4450 </orient>
<X>7.4891 </X>
<Y>2.2345 </Y>
</outline>
<outline>
<col1>0.0992 </col1>
<col2>0.0814 </col2>
<col3>0.0063 </col3>
<orient>130.1441 </orient>
<X>6.2043 </X>
<Y>15.5378 </Y>
</outline>
<outline>
<col1>0.0670 </col1>
<col2>0.0495 </col2>
<col3>0.0026 </col3>
<orient>102.0521 </orient>
<X>3.1349 </X>
<Y>0.2873 </Y>
</outline>
<outline>
<col1>0.0548 </col1>
<col2>0.0461 </col2>
<col3>0.0020 </col3>
<orient>9.7674 </orient>
<X>0.7396 </X>
<Y>9.6012 </Y>
</outline>
<outline>
<col1>0.1137 </col1>
<col2>0.0902 </col2>
<col3>0.0081 </col3>
<orient>122.6357 </orient>
<X>0.4505 </X>
<Y>13.5275 </Y>
</outline>
<outline>
<col1>0.2629 </col1>
<col2>0.1947 </col2>
<col3>0.0402 </col3>
<orient>71.0255 </orient>
<X>8.4456 </X>
<Y>9.5551 </Y>
</outline>
<outline>
<col1>0.3264 </col1>
<col2>0.2204 </col2>
<col3>0.0565 </col3>
<orient>43.6176 </orient>
<X>0.1363 </X>
<Y>5.9803 </Y>
</outline>
<outline>
<col1>0.3369 </col1>
<col2>0.2974 </col2>
<col3>0.0787 </col3>
<orient>76.5749 </orient>
<X>11.1469 </X>
<Y>15.6030 </Y>
</outline>
<outline>
<col1>0.1653 </col1>
<col2>0.1471 </col2>
<col3>0.0191 </col3>
<orient>4.8092 </orient>
<X>14.5105 </X>
<Y>2.8861 </Y>
</outline>
<outline>
<col1>0.6181 </col1>
<col2>0.4234 </col2>
<col3>0.2055 </col3>
<orient>52.8225 </orient>
<X>13.9506 </X>
<Y>7.3916 </Y>
</outline>
<outline>
<col1>0.0281 </col1>
<col2>0.0211 </col2>
<col3>0.0005 </col3>
<orient>18.0199 </orient>
<X>12.5038 </X>
<Y>7.5625 </Y>
</outline>
<outline>
<col1>0.6436 </col1>
<col2>0.4693 </col2>
<col3>0.2372 </col3>
<orient>95.7627 </orient>
<X>5.9331 </X>
<Y>1.9793 </Y>
</outline>
<outline>
<col1>0.3906 </col1>
<col2>0.2665 </col2>
<col3>0.0817 </col3>
<orient>78.8920 </orient>
<X>10.5439 </X>
<Y>0.3142 </Y>
</outline>
<outline>
<col1>0.2098 </col1>
<col2>0.1831 </col2>
<col3>0.0302 </col3>
<orient>83.4879 </orient>
<X>4.8798 </X>
<Y>15.9991 </Y>
</outline>
<outline>
<col1>0.3060 </col1>
<col2>0.2389 </col2>
<col3>0.0574 </col3>
<orient>134.2322 </orient>
<X>15.5277 </X>
<Y>0.0411 </Y>
</outline>
<outline>
<col1>0.5127 </col1>
<col2>0.3746 </col2>
<col3>0.1508 </col3>
<orient>39.8601 </orient>
<X>15.3014 </X>
<Y>5.5837 </Y>
</outline>
<outline>
<col1>0.2923 </col1>
<col2>0.2279 </col2>
<col3>0.0523 </col3>
<orient>65.0826 </orient>
<X>6.7510 </X>
<Y>6.6747 </Y>
</outline>
<outline>
<col1>0.3592 </col1>
<col2>0.2640 </col2>
<col3>0.0745 </col3>
<orient>161.9926 </orient>
<X>10.4241 </X>
<Y>4.8174 </Y>
</outline>
<outline>
<col1>0.1188 </col1>
<col2>0.0899 </col2>
<col3>0.0084 </col3>
<orient>174.0736 </orient>
<X>1.4817 </X>
<Y>8.4530 </Y>
</outline>
<outline>
<col1>0.3330 </col1>
<col2>0.2838 </col2>
<col3>0.0742 </col3>
<orient>52.8500 </orient>
<X>11.2745 </X>
<Y>10.7837 </Y>
</outline>
<outline>
<col1>0.8775 </col1>
<col2>0.6679 </col2>
<col3>0.4603 </col3>
<orient>101.0380 </orient>
<X>8.4949 </X>
<Y>9.1081 </Y>
</outline>
<outline>
<col1>0.7847 </col1>
<col2>0.6553 </col2>
<col3>0.4039 </col3>
<orient>35.8553 </orient>
<X>7.6242 </X>
<Y>1.7160 </Y>
</outline>
<outline>
<col1>0.3899 </col1>
<col2>0.2604 </col2>
<col3>0.0797 </col3>
<orient>138.6806 </orient>
<X>11.3011 </X>
<Y>5.1947 </Y>
</outline>
<outline>
<col1>0.1141 </col1>
<col2>0.0974 </col2>
<col3>0.0087 </col3>
<orient>31.8770 </orient>
<X>16.0560 </X>
<Y>5.8548 </Y>
</outline>
<outline>
<col1>0.4122 </col1>
<col2>0.2768 </col2>
<col3>0.0896 </col3>
<orient>89.1626 </orient>
<X>11.4026 </X>
<Y>1.1781 </Y>
</outline>
<outline>
<col1>0.5339 </col1>
<col2>0.3648 </col2>
<col3>0.1530 </col3>
<orient>134.6535 </orient>
<X>12.3582 </X>
<Y>13.4728 </Y>
</outline>
<outline>
<col1>0.2557 </col1>
<col2>0.2170 </col2>
<col3>0.0436 </col3>
<orient>47.6256 </orient>
<X>6.8110 </X>
<Y>16.3674 </Y>
</outline>
<outline>
<col1>0.3381 </col1>
<col2>0.2272 </col2>
<col3>0.0603 </col3>
<orient>134.2635 </orient>
<X>0.1268 </X>
<Y>16.8577 </Y>
</outline>
<outline>
<col1>0.5741 </col1>
<col2>0.3956 </col2>
<col3>0.1784 </col3>
<orient>88.3253 </orient>
<X>15.8577 </X>
<Y>6.1472 </Y>
</outline>
<outline>
<col1>0.2348 </col1>
<col2>0.1952 </col2>
<col3>0.0360 </col3>
<orient>35.0732 </orient>
<X>11.1020 </X>
<Y>16.2385 </Y>
</outline>
<outline>
<col1>0.0694 </col1>
<col2>0.0677 </col2>
<col3>0.0037 </col3>
<orient>32.2104 </orient>
<X>14.9848 </X>
<Y>1.2570 </Y>
</outline>
<outline>
<col1>0.0508 </col1>
<col2>0.0407 </col2>
<col3>0.0016 </col3>
<orient>15.9107 </orient>
<X>14.3805 </X>
<Y>7.9576 </Y>
</outline>
<outline>
<col1>0.0562 </col1>
<col2>0.0395 </col2>
<col3>0.0017 </col3>
<orient>60.9245 </orient>
<X>2.5278 </X>
<Y>14.7286 </Y>
</outline>
<outline>
<col1>0.4363 </col1>
<col2>0.3904 </col2>
<col3>0.1338 </col3>
<orient>74.1371 </orient>
<X>16.6480 </X>
<Y>16.8411 </Y>
</outline>
<outline>
<col1>0.4305 </col1>
<col2>0.3644 </col2>
<col3>0.1232 </col3>
<orient>120.1757 </orient>
<X>9.0151 </X>
<Y>9.6041 </Y>
</outline>
<outline>
<col1>0.5107 </col1>
<col2>0.4503 </col2>
<col3>0.1806 </col3>
<orient>145.9975 </orient>
<X>11.0597 </X>
<Y>10.4299 </Y>
</outline>
<outline>
<col1>0.2886 </col1>
<col2>0.1943 </col2>
<col3>0.0440 </col3>
<orient>93.6346 </orient>
<X>4.6903 </X>
<Y>9.0468 </Y>
</outline>
<outline>
<col1>0.5012 </col1>
<col2>0.3705 </col2>
<col3>0.1458 </col3>
<orient>163.4544 </orient>
<X>6.9486 </X>
<Y>10.2652 </Y>
</outline>
<outline>
<col1>0.8623 </col1>
<col2>0.6894 </col2>
<col3>0.4669 </col3>
<orient>122.6668 </orient>
<X>2.2955 </X>
<Y>11.1217 </Y>
</outline>
<outline>
<col1>0.2940 </col1>
<col2>0.1970 </col2>
<col3>0.0455 </col3>
<orient>162.7974 </orient>
<X>12.6603 </X>
<Y>4.6939 </Y>
</outline>
<outline>
<col1>1.1964 </col1>
<col2>0.8587 </col2>
<col3>0.8069 </col3>
<orient>104.8457 </orient>
<X>4.2878 </X>
<Y>2.7547 </Y>
</outline>
<outline>
<col1>0.1995 </col1>
<col2>0.1754 </col2>
<col3>0.0275 </col3>
<orient>90.6537 </orient>
<X>12.9221 </X>
<Y>3.7148 </Y>
</outline>
<outline>
<col1>0.3385 </col1>
<col2>0.2757 </col2>
<col3>0.0733 </col3>
<orient>124.9763 </orient>
<X>6.2272 </X>
<Y>12.3608 </Y>
</outline>
<outline>
<col1>0.2972 </col1>
<col2>0.2091 </col2>
<col3>0.0488 </col3>
<orient>19.1817 </orient>
<X>14.8728 </X>
<Y>12.4533 </Y>
</outline>
<outline>
<col1>0.6396 </col1>
<col2>0.5342 </col2>
<col3>0.2683 </col3>
<orient>161.1685 </orient>
<X>13.1616 </X>
<Y>13.8570 </Y>
</outline>
<outline>
<col1>0.1661 </col1>
<col2>0.1267 </col2>
<col3>0.0165 </col3>
<orient>32.8667 </orient>
<X>10.4770 </X>
<Y>15.4804 </Y>
</outline>
<outline>
<col1>0.0130 </col1>
<col2>0.0121 </col2>
<col3>0.0001 </col3>
<orient>86.6551 </orient>
<X>13.2036 </X>
<Y>2.4989 </Y>
</outline>
<outline>
<col1>0.0926 </col1>
<col2>0.0759 </col2>
<col3>0.0055 </col3>
<orient>169.6026 </orient>
<X>15.0050 </X>
<Y>12.1170 </Y>
</outline>
<outline>
<col1>0.3279 </col1>
<col2>0.2866 </col2>
<col3>0.0738 </col3>
<orient>158.6114 </orient>
<X>15.0418 </X>
<Y>16.1713 </Y>
</outline>
<outline>
<col1>0.0626 </col1>
<col2>0.0586 </col2>
<col3>0.0029 </col3>
<orient>116.8192 </orient>
<X>14.7913 </X>
<Y>5.0126 </Y>
</outline>
<outline>
<col1>0.5228 </col1>
<col2>0.3838 </col2>
<col3>0.1576 </col3>
<orient>138.4860 </orient>
<X>9.5855 </X>
<Y>15.5756 </Y>
</outline>
<outline>
<col1>0.3071 </col1>
<col2>0.2079 </col2>
<col3>0.0501 </col3>
<orient>57.4209 </orient>
<X>10.9172 </X>
<Y>15.9672 </Y>
</outline>
<outline>
<col1>0.2640 </col1>
<col2>0.2137 </col2>
<col3>0.0443 </col3>
<orient>57.6308 </orient>
<X>13.2884 </X>
<Y>7.1353 </Y>
</outline>
<outline>
<col1>0.4787 </col1>
<col2>0.3639 </col2>
<col3>0.1368 </col3>
<orient>14.7365 </orient>
<X>10.3098 </X>
<Y>0.1926 </Y>
</outline>
<outline>
<col1>0.2593 </col1>
<col2>0.2462 </col2>
<col3>0.0502 </col3>
<orient>64.1931 </orient>
<X>15.4038 </X>
<Y>14.4980 </Y>
</outline>
<outline>
<col1>0.4166 </col1>
<col2>0.3342 </col2>
<col3>0.1093 </col3>
<orient>36.8898 </orient>
<X>3.4610 </X>
<Y>4.8366 </Y>
</outline>
<outline>
<col1>0.6139 </col1>
<col2>0.4416 </col2>
<col3>0.2130 </col3>
<orient>162.4508 </orient>
<X>6.0442 </X>
<Y>13.9710 </Y>
</outline>
<outline>
<col1>0.2132 </col1>
<col2>0.1715 </col2>
<col3>0.0287 </col3>
<orient>149.1158 </orient>
<X>14.8512 </X>
<Y>8.9472 </Y>
</outline>
<outline>
<col1>0.5639 </col1>
<col2>0.4740 </col2>
<col3>0.2099 </col3>
<orient>44.5218 </orient>
<X>10.3832 </X>
<Y>15.6991 </Y>
</outline>
<outline>
<col1>0.1223 </col1>
<col2>0.0853 </col2>
<col3>0.0082 </col3>
<orient>53.5043 </orient>
<X>1.0578 </X>
<Y>11.8141 </Y>
</outline>
<outline>
<col1>0.2466 </col1>
<col2>0.2264 </col2>
<col3>0.0438 </col3>
<orient>119.0927 </orient>
<X>6.8545 </X>
<Y>7.1363 </Y>
</outline>
<outline>
<col1>0.1876 </col1>
<col2>0.1642 </col2>
<col3>0.0242 </col3>
<orient>62.0063 </orient>
<X>4.4349 </X>
<Y>6.5305 </Y>
</outline>
<outline>
<col1>0.5567 </col1>
<col2>0.3744 </col2>
<col3>0.1637 </col3>
<orient>19.4378 </orient>
<X>12.9278 </X>
<Y>3.5841 </Y>
</outline>
<outline>
<col1>0.0874 </col1>
<col2>0.0817 </col2>
<col3>0.0056 </col3>
<orient>133.9524 </orient>
<X>9.4186 </X>
<Y>6.5665 </Y>
</outline>
<outline>
<col1>0.2743 </col1>
<col2>0.1892 </col2>
<col3>0.0408 </col3>
<orient>15.0472 </orient>
<X>13.5640 </X>
<Y>9.9002 </Y>
</outline>
<outline>
<col1>0.3487 </col1>
<col2>0.2840 </col2>
<col3>0.0778 </col3>
<orient>113.9698 </orient>
<X>3.7892 </X>
<Y>13.9106 </Y>
</outline>
<outline>
<col1>0.9063 </col1>
<col2>0.7894 </col2>
<col3>0.5619 </col3>
<orient>161.3282 </orient>
<X>9.3328 </X>
<Y>12.1994 </Y>
</outline>
<outline>
<col1>0.0810 </col1>
<col2>0.0574 </col2>
<col3>0.0037 </col3>
<orient>62.3810 </orient>
<X>14.5832 </X>
<Y>11.1955 </Y>
</outline>
<outline>
<col1>0.2042 </col1>
<col2>0.1705 </col2>
<col3>0.0273 </col3>
<orient>170.5826 </orient>
<X>2.1614 </X>
<Y>2.2271 </Y>
</outline>
<outline>
<col1>0.1618 </col1>
<col2>0.1405 </col2>
<col3>0.0179 </col3>
<orient>111.4671 </orient>
<X>7.7695 </X>
<Y>3.8585 </Y>
</outline>
<outline>
<col1>0.2666 </col1>
<col2>0.2015 </col2>
<col3>0.0422 </col3>
<orient>93.3000 </orient>
<X>2.3674 </X>
<Y>12.9140 </Y>
</outline>
<outline>
<col1>0.0218 </col1>
<col2>0.0177 </col2>
<col3>0.0003 </col3>
<orient>177.9497 </orient>
<X>16.6392 </X>
<Y>14.8385 </Y>
</outline>
<outline>
<col1>0.3814 </col1>
<col2>0.2941 </col2>
<col3>0.0881 </col3>
<orient>176.3302 </orient>
<X>2.2451 </X>
<Y>0.6840 </Y>
</outline>
<outline>
<col1>0.2163 </col1>
<col2>0.1633 </col2>
<col3>0.0277 </col3>
<orient>99.3351 </orient>
<X>12.2052 </X>
<Y>12.4985 </Y>
</outline>
<outline>
<col1>0.0554 </col1>
<col2>0.0448 </col2>
<col3>0.0019 </col3>
<orient>160.2793 </orient>
<X>7.7268 </X>
<Y>7.2592 </Y>
</outline>
<outline>
<col1>0.3073 </col1>
<col2>0.2407 </col2>
<col3>0.0581 </col3>
<orient>74.3014 </orient>
<X>10.7166 </X>
<Y>7.7035 </Y>
</outline>
<outline>
<col1>0.1544 </col1>
<col2>0.1122 </col2>
<col3>0.0136 </col3>
<orient>59.7123 </orient>
<X>14.0917 </X>
<Y>13.9872 </Y>
</outline>
<outline>
<col1>0.5979 </col1>
<col2>0.4428 </col2>
<col3>0.2079 </col3>
<orient>16.8707 </orient>
<X>0.4647 </X>
<Y>14.0448 </Y>
</outline>
<outline>
<col1>0.1819 </col1>
<col2>0.1274 </col2>
<col3>0.0182 </col3>
<orient>20.9732 </orient>
<X>9.3072 </X>
<Y>5.2134 </Y>
</outline>
<outline>
<col1>0.4374 </col1>
<col2>0.3645 </col2>
<col3>0.1252 </col3>
<orient>96.9069 </orient>
<X>15.4549 </X>
<Y>5.6906 </Y>
</outline>
<outline>
<col1>0.0752 </col1>
<col2>0.0703 </col2>
<col3>0.0042 </col3>
<orient>148.5084 </orient>
<X>14.3185 </X>
<Y>11.7125 </Y>
</outline>
<outline>
<col1>0.1595 </col1>
<col2>0.1347 </col2>
<col3>0.0169 </col3>
<orient>68.9860 </orient>
<X>4.8282 </X>
<Y>4.2522 </Y>
</outline>
<outline>
<col1>0.2666 </col1>
<col2>0.2169 </col2>
<col3>0.0454 </col3>
<orient>140.4503 </orient>
<X>9.3569 </X>
<Y>15.3506 </Y>
</outline>
<outline>
<col1>0.2995 </col1>
<col2>0.2355 </col2>
<col3>0.0554 </col3>
<orient>160.0367 </orient>
<X>16.5373 </X>
<Y>4.2208 </Y>
</outline>
<outline>
<col1>0.6868 </col1>
<col2>0.5385 </col2>
<col3>0.2905 </col3>
<orient>64.8748 </orient>
<X>6.4090 </X>
<Y>6.0170 </Y>
</outline>
<outline>
<col1>0.2775 </col1>
<col2>0.2391 </col2>
<col3>0.0521 </col3>
<orient>141.8405 </orient>
<X>12.7908 </X>
<Y>5.2067 </Y>
</outline>
<outline>
<col1>0.4920 </col1>
<col2>0.3383 </col2>
<col3>0.1307 </col3>
<orient>154.8918 </orient>
<X>15.4008 </X>
<Y>0.0891 </Y>
</outline>
<outline>
<col1>0.4432 </col1>
<col2>0.3367 </col2>
<col3>0.1172 </col3>
<orient>57.2355 </orient>
<X>2.8852 </X>
<Y>10.2443 </Y>
</outline>
<outline>
<col1>0.6157 </col1>
<col2>0.4429 </col2>
<col3>0.2142 </col3>
<orient>13.4728 </orient>
<X>9.7580 </X>
<Y>1.6149 </Y>
</outline>
<outline>
<col1>0.3858 </col1>
<col2>0.2859 </col2>
<col3>0.0866 </col3>
<orient>158.1195 </orient>
<X>12.2609 </X>
<Y>6.3523 </Y>
</outline>
<outline>
<col1>0.3017 </col1>
<col2>0.2308 </col2>
<col3>0.0547 </col3>
<orient>95.2786 </orient>
<X>3.2454 </X>
<Y>11.6157 </Y>
</outline>
<outline>
<col1>0.2674 </col1>
<col2>0.2159 </col2>
<col3>0.0453 </col3>
<orient>51.0214 </orient>
<X>6.5607 </X>
<Y>0.7956 </Y>
</outline>
<outline>
<col1>0.4760 </col1>
<col2>0.3946 </col2>
<col3>0.1475 </col3>
<orient>51.7819 </orient>
<X>9.9751 </X>
<Y>4.8848 </Y>
</outline>
<outline>
<col1>0.5849 </col1>
<col2>0.3934 </col2>
<col3>0.1807 </col3>
<orient>15.4149 </orient>
<X>8.1174 </X>
<Y>2.5666 </Y>
</outline>
<outline>
<col1>0.2019 </col1>
<col2>0.1778 </col2>
<col3>0.0282 </col3>
<orient>148.4921 </orient>
<X>0.3615 </X>
<Y>16.0815 </Y>
</outline>
<outline>
<col1>0.2345 </col1>
<col2>0.1674 </col2>
<col3>0.0308 </col3>
<orient>39.2589 </orient>
<X>14.3741 </X>
<Y>2.9134 </Y>
</outline>
<outline>
<col1>0.9284 </col1>
<col2>0.7171 </col2>
<col3>0.5229 </col3>
<orient>121.0886 </orient>
<X>1.9234 </X>
<Y>9.6887 </Y>
</outline>
<outline>
<col1>0.2354 </col1>
<col2>0.1957 </col2>
<col3>0.0362 </col3>
<orient>127.1133 </orient>
<X>14.2961 </X>
<Y>10.5954 </Y>
</outline>
<outline>
<col1>0.0956 </col1>
<col2>0.0801 </col2>
<col3>0.0060 </col3>
<orient>108.3292 </orient>
<X>12.2233 </X>
<Y>10.1762 </Y>
</outline>
<outline>
<col1>0.2115 </col1>
<col2>0.1910 </col2>
<col3>0.0317 </col3>
<orient>118.9168 </orient>
<X>0.4512 </X>
<Y>9.4364 </Y>
</outline>
<outline>
<col1>0.2660 </col1>
<col2>0.2088 </col2>
<col3>0.0436 </col3>
<orient>134.1020 </orient>
<X>14.1754 </X>
<Y>9.4573 </Y>
</outline>
<outline>
<col1>0.2746 </col1>
<col2>0.2241 </col2>
<col3>0.0483 </col3>
<orient>63.8547 </orient>
<X>8.6271 </X>
<Y>4.8963 </Y>
</outline>
<outline>
<col1>0.3699 </col1>
<col2>0.2760 </col2>
<col3>0.0802 </col3>
<orient>106.3049 </orient>
<X>1.0448 </X>
<Y>15.1181 </Y>
</outline>
<outline>
<col1>0.4680 </col1>
<col2>0.3949 </col2>
<col3>0.1452 </col3>
<orient>33.9974 </orient>
<X>10.4879 </X>
<Y>15.0409 </Y>
</outline>
<outline>
<col1>0.2532 </col1>
<col2>0.1860 </col2>
<col3>0.0370 </col3>
<orient>32.8731 </orient>
<X>5.0402 </X>
<Y>0.3676 </Y>
</outline>
<outline>
<col1>0.6640 </col1>
<col2>0.5250 </col2>
<col3>0.2738 </col3>
<orient>163.2685 </orient>
<X>12.5292 </X>
<Y>5.8544 </Y>
</outline>
<outline>
<col1>0.1784 </col1>
<col2>0.1567 </col2>
<col3>0.0220 </col3>
<orient>52.9027 </orient>
<X>6.0409 </X>
<Y>0.4345 </Y>
</outline>
<outline>
<col1>0.4875 </col1>
<col2>0.3981 </col2>
<col3>0.1524 </col3>
<orient>178.4498 </orient>
<X>11.6187 </X>
<Y>0.6950 </Y>
</outline>
<outline>
<col1>0.1970 </col1>
<col2>0.1614 </col2>
<col3>0.0250 </col3>
<orient>61.6497 </orient>
<X>7.7396 </X>
<Y>16.3764 </Y>
</outline>
<outline>
<col1>0.2963 </col1>
<col2>0.2112 </col2>
<col3>0.0491 </col3>
<orient>51.6009 </orient>
<X>0.3065 </X>
<Y>6.7711 </Y>
</outline>
<outline>
<col1>0.2125 </col1>
<col2>0.1520 </col2>
<col3>0.0254 </col3>
<orient>12.5905 </orient>
<X>9.3148 </X>
<Y>9.9084 </Y>
</outline>
<outline>
<col1>0.4764 </col1>
<col2>0.4021 </col2>
<col3>0.1505 </col3>
<orient>15.4682 </orient>
<X>8.5297 </X>
<Y>4.1870 </Y>
</outline>
<outline>
<col1>0.5730 </col1>
<col2>0.4107 </col2>
<col3>0.1848 </col3>
<orient>173.6061 </orient>
<X>0.1300 </X>
<Y>4.9790 </Y>
</outline>
<outline>
<col1>0.0759 </col1>
<col2>0.0604 </col2>
<col3>0.0036 </col3>
<orient>179.4302 </orient>
<X>7.1275 </X>
<Y>12.8838 </Y>
</outline>
<outline>
<col1>0.0919 </col1>
<col2>0.0718 </col2>
<col3>0.0052 </col3>
<orient>61.9262 </orient>
<X>4.6011 </X>
<Y>11.9736 </Y>
</outline>
<outline>
<col1>0.2066 </col1>
<col2>0.1760 </col2>
<col3>0.0286 </col3>
<orient>153.1731 </orient>
<X>1.1682 </X>
<Y>4.9630 </Y>
</outline>
<outline>
<col1>0.9486 </col1>
<col2>0.7269 </col2>
<col3>0.5415 </col3>
<orient>48.6459 </orient>
<X>8.2965 </X>
<Y>15.3570 </Y>
</outline>
<outline>
<col1>0.0838 </col1>
<col2>0.0738 </col2>
<col3>0.0049 </col3>
<orient>149.1532 </orient>
<X>11.6076 </X>
<Y>9.5542 </Y>
</outline>
<outline>
<col1>0.2670 </col1>
<col2>0.2256 </col2>
<col3>0.0473 </col3>
<orient>85.0485 </orient>
<X>14.5100 </X>
<Y>11.4452 </Y>
</outline>
<outline>
<col1>0.7177 </col1>
<col2>0.5167 </col2>
<col3>0.2913 </col3>
<orient>136.0222 </orient>
<X>15.2612 </X>
<Y>10.3219 </Y>
</outline>
<outline>
<col1>0.4125 </col1>
<col2>0.3272 </col2>
<col3>0.1060 </col3>
<orient>12.0620 </orient>
<X>13.5994 </X>
<Y>3.0848 </Y>
</outline>
<outline>
<col1>0.2852 </col1>
<col2>0.2194 </col2>
<col3>0.0492 </col3>
<orient>46.2527 </orient>
<X>7.8291 </X>
<Y>9.4699 </Y>
</outline>
<outline>
<col1>0.6684 </col1>
<col2>0.5121 </col2>
<col3>0.2688 </col3>
<orient>173.5989 </orient>
<X>15.7191 </X>
<Y>12.8511 </Y>
</outline>
<outline>
<col1>0.5563 </col1>
<col2>0.5079 </col2>
<col3>0.2219 </col3>
<orient>56.9717 </orient>
<X>1.8114 </X>
<Y>6.5397 </Y>
</outline>
<outline>
<col1>0.3539 </col1>
<col2>0.2515 </col2>
<col3>0.0699 </col3>
<orient>123.8031 </orient>
<X>16.1160 </X>
<Y>10.1941 </Y>
</outline>
<outline>
<col1>0.0759 </col1>
<col2>0.0629 </col2>
<col3>0.0037 </col3>
<orient>29.1892 </orient>
<X>7.3504 </X>
<Y>7.5206 </Y>
</outline>
<outline>
<col1>0.2445 </col1>
<col2>0.1779 </col2>
<col3>0.0342 </col3>
<orient>99.3605 </orient>
<X>15.6150 </X>
<Y>14.2725 </Y>
</outline>
<outline>
<col1>0.1527 </col1>
<col2>0.1281 </col2>
<col3>0.0154 </col3>
<orient>24.0213 </orient>
<X>2.7053 </X>
<Y>4.5077 </Y>
</outline>
<outline>
<col1>1.6441 </col1>
<col2>1.1717 </col2>
<col3>1.5130 </col3>
<orient>23.8508 </orient>
<X>5.3098 </X>
<Y>15.2922 </Y>
</outline>
<outline>
<col1>0.1287 </col1>
<col2>0.0982 </col2>
<col3>0.0099 </col3>
<orient>81.9812 </orient>
<X>15.0202 </X>
<Y>1.6441 </Y>
</outline>
<outline>
<col1>0.1631 </col1>
<col2>0.1224 </col2>
<col3>0.0157 </col3>
<orient>93.0082 </orient>
<X>10.0018 </X>
<Y>9.4131 </Y>
</outline>
<outline>
<col1>0.7086 </col1>
<col2>0.4901 </col2>
<col3>0.2727 </col3>
<orient>63.2141 </orient>
<X>0.5889 </X>
<Y>4.1875 </Y>
</outline>
<outline>
<col1>0.0626 </col1>
<col2>0.0440 </col2>
<col3>0.0022 </col3>
<orient>124.4010 </orient>
<X>12.3824 </X>
<Y>6.8173 </Y>
</outline>
<outline>
<col1>0.2231 </col1>
<col2>0.1715 </col2>
<col3>0.0300 </col3>
<orient>60.8454 </orient>
<X>8.2353 </X>
<Y>0.8167 </Y>
</outline>
<outline>
<col1>0.5216 </col1>
<col2>0.4348 </col2>
<col3>0.1781 </col3>
<orient>21.7902 </orient>
<X>3.5044 </X>
<Y>10.5212 </Y>
</outline>
<outline>
<col1>0.3505 </col1>
<col2>0.2732 </col2>
<col3>0.0752 </col3>
<orient>105.7301 </orient>
<X>13.2081 </X>
<Y>3.5835 </Y>
</outline>
<outline>
<col1>0.6554 </col1>
<col2>0.5610 </col2>
<col3>0.2888 </col3>
<orient>112.4176 </orient>
<X>7.0115 </X>
<Y>3.7482 </Y>
</outline>
<outline>
<col1>1.0596 </col1>
<col2>0.7649 </col2>
<col3>0.6365 </col3>
<orient>0.2697 </orient>
<X>12.1740 </X>
<Y>5.3132 </Y>
</outline>
<outline>
<col1>0.0661 </col1>
<col2>0.0498 </col2>
<col3>0.0026 </col3>
<orient>124.9311 </orient>
<X>1.5453 </X>
<Y>9.1062 </Y>
</outline>
<outline>
<col1>0.2535 </col1>
<col2>0.1809 </col2>
<col3>0.0360 </col3>
<orient>97.7410 </orient>
<X>2.2872 </X>
<Y>11.6622 </Y>
</outline>
<outline>
<col1>0.0458 </col1>
<col2>0.0324 </col2>
<col3>0.0012 </col3>
<orient>94.9415 </orient>
<X>4.6850 </X>
<Y>3.2896 </Y>
</outline>
<outline>
<col1>0.0562 </col1>
<col2>0.0467 </col2>
<col3>0.0021 </col3>
<orient>54.1460 </orient>
<X>14.1483 </X>
<Y>1.8551 </Y>
</outline>
<outline>
<col1>0.0382 </col1>
<col2>0.0295 </col2>
<col3>0.0009 </col3>
<orient>79.6124 </orient>
<X>13.4292 </X>
<Y>8.2659 </Y>
</outline>
<outline>
<col1>0.6143 </col1>
<col2>0.4954 </col2>
<col3>0.2390 </col3>
<orient>110.9583 </orient>
<X>7.3979 </X>
<Y>5.2214 </Y>
</outline>
<outline>
<col1>0.2834 </col1>
<col2>0.1920 </col2>
<col3>0.0427 </col3>
<orient>119.6122 </orient>
<X>0.4411 </X>
<Y>15.3299 </Y>
</outline>
<outline>
<col1>0.0453 </col1>
<col2>0.0366 </col2>
<col3>0.0013 </col3>
<orient>116.9507 </orient>
<X>13.5161 </X>
<Y>11.2361 </Y>
</outline>
<outline>
<col1>0.6370 </col1>
<col2>0.5119 </col2>
<col3>0.2561 </col3>
<orient>126.9374 </orient>
<X>2.4453 </X>
<Y>7.7440 </Y>
</outline>
<outline>
<col1>0.2536 </col1>
<col2>0.1841 </col2>
<col3>0.0367 </col3>
<orient>129.5301 </orient>
<X>11.6742 </X>
<Y>14.4599 </Y>
</outline>
<outline>
<col1>0.0723 </col1>
<col2>0.0525 </col2>
<col3>0.0030 </col3>
<orient>139.9814 </orient>
<X>8.5392 </X>
<Y>8.5377 </Y>
</outline>
<outline>
<col1>0.2942 </col1>
<col2>0.2512 </col2>
<col3>0.0581 </col3>
<orient>7.3894 </orient>
<X>10.9997 </X>
<Y>16.7533 </Y>
</outline>
<outline>
<col1>0.3690 </col1>
<col2>0.2604 </col2>
<col3>0.0755 </col3>
<orient>9.9285 </orient>
<X>7.2479 </X>
<Y>2.3772 </Y>
</outline>
<outline>
<col1>0.2608 </col1>
<col2>0.2157 </col2>
<col3>0.0442 </col3>
<orient>51.0086 </orient>
<X>9.9905 </X>
<Y>4.1065 </Y>
</outline>
<outline>
<col1>0.8230 </col1>
<col2>0.5708 </col2>
<col3>0.3689 </col3>
<orient>17.7151 </orient>
<X>16.7524 </X>
<Y>10.8381 </Y>
</outline>
<outline>
<col1>0.1356 </col1>
<col2>0.1186 </col2>
<col3>0.0126 </col3>
<orient>159.6883 </orient>
<X>11.4913 </X>
<Y>13.7580 </Y>
</outline>
<outline>
<col1>0.0571 </col1>
<col2>0.0407 </col2>
<col3>0.0018 </col3>
<orient>98.4672 </orient>
<X>7.5717 </X>
<Y>5.0478 </Y>
</outline>
<outline>
<col1>0.1526 </col1>
<col2>0.1032 </col2>
<col3>0.0124 </col3>
<orient>49.9631 </orient>
<X>10.4577 </X>
<Y>14.8101 </Y>
</outline>
<outline>
<col1>0.6089 </col1>
<col2>0.4563 </col2>
<col3>0.2182 </col3>
<orient>65.5020 </orient>
<X>8.7632 </X>
<Y>15.8295 </Y>
</outline>
<outline>
<col1>0.6276 </col1>
<col2>0.4610 </col2>
<col3>0.2272 </col3>
<orient>15.2983 </orient>
<X>6.8031 </X>
<Y>12.2623 </Y>
</outline>
<outline>
<col1>0.2045 </col1>
<col2>0.1489 </col2>
<col3>0.0239 </col3>
<orient>113.9690 </orient>
<X>15.4853 </X>
<Y>4.5352 </Y>
</outline>
<outline>
<col1>0.2550 </col1>
<col2>0.1841 </col2>
<col3>0.0369 </col3>
<orient>39.5957 </orient>
<X>16.5693 </X>
<Y>11.1453 </Y>
</outline>
<outline>
<col1>0.4548 </col1>
<col2>0.3608 </col2>
<col3>0.1289 </col3>
<orient>86.5320 </orient>
<X>13.5783 </X>
<Y>15.2886 </Y>
</outline>
<outline>
<col1>0.3187 </col1>
<col2>0.2437 </col2>
<col3>0.0610 </col3>
<orient>32.5988 </orient>
<X>0.7987 </X>
<Y>4.0212 </Y>
</outline>
<outline>
<col1>0.1174 </col1>
<col2>0.1106 </col2>
<col3>0.0102 </col3>
<orient>38.6608 </orient>
<X>4.4393 </X>
<Y>7.0885 </Y>
</outline>
<outline>
<col1>0.3095 </col1>
<col2>0.2621 </col2>
<col3>0.0637 </col3>
<orient>20.6511 </orient>
<X>10.3998 </X>
<Y>13.4892 </Y>
</outline>
<outline>
<col1>0.0774 </col1>
<col2>0.0701 </col2>
<col3>0.0043 </col3>
<orient>50.3828 </orient>
<X>14.6762 </X>
<Y>16.1164 </Y>
</outline>
<outline>
<col1>0.6350 </col1>
<col2>0.4578 </col2>
<col3>0.2283 </col3>
<orient>6.6078 </orient>
<X>5.9945 </X>
<Y>9.0619 </Y>
</outline>
<outline>
<col1>0.2384 </col1>
<col2>0.2144 </col2>
<col3>0.0401 </col3>
<orient>173.2400 </orient>
<X>9.1166 </X>
<Y>2.9584 </Y>
</outline>
<outline>
<col1>1.7126 </col1>
<col2>1.5692 </col2>
<col3>2.1107 </col3>
<orient>70.6548 </orient>
<X>8.2291 </X>
<Y>2.2229 </Y>
</outline>
<outline>
<col1>0.2909 </col1>
<col2>0.2348 </col2>
<col3>0.0536 </col3>
<orient>93.7445 </orient>
<X>15.2704 </X>
<Y>15.5835 </Y>
</outline>
<outline>
<col1>0.4827 </col1>
<col2>0.4393 </col2>
<col3>0.1666 </col3>
<orient>65.3640 </orient>
<X>7.1738 </X>
<Y>14.2050 </Y>
</outline>
<outline>
<col1>0.2110 </col1>
<col2>0.1820 </col2>
<col3>0.0302 </col3>
<orient>127.9921 </orient>
<X>13.5508 </X>
<Y>2.3545 </Y>
</outline>
<outline>
<col1>0.1807 </col1>
<col2>0.1630 </col2>
<col3>0.0231 </col3>
<orient>116.3626 </orient>
<X>1.5055 </X>
<Y>1.6295 </Y>
</outline>
<outline>
<col1>0.2052 </col1>
<col2>0.1466 </col2>
<col3>0.0236 </col3>
<orient>120.7951 </orient>
<X>8.2272 </X>
<Y>4.1106 </Y>
</outline>
<outline>
<col1>0.9172 </col1>
<col2>0.8022 </col2>
<col3>0.5779 </col3>
<orient>5.4290 </orient>
<X>5.7962 </X>
<Y>5.4463 </Y>
</outline>
<outline>
<col1>0.1880 </col1>
<col2>0.1624 </col2>
<col3>0.0240 </col3>
<orient>107.7921 </orient>
<X>2.1353 </X>
<Y>10.1440 </Y>
</outline>
<outline>
<col1>0.1084 </col1>
<col2>0.0919 </col2>
<col3>0.0078 </col3>
<orient>66.5885 </orient>
<X>14.2573 </X>
<Y>1.3957 </Y>
</outline>
<outline>
<col1>0.1330 </col1>
<col2>0.0945 </col2>
<col3>0.0099 </col3>
<orient>123.8105 </orient>
<X>12.0369 </X>
<Y>3.5622 </Y>
</outline>
<outline>
<col1>0.6180 </col1>
<col2>0.4992 </col2>
<col3>0.2423 </col3>
<orient>159.8669 </orient>
<X>15.9485 </X>
<Y>6.8906 </Y>
</outline>
<outline>
<col1>0.1980 </col1>
<col2>0.1586 </col2>
<col3>0.0247 </col3>
<orient>44.0028 </orient>
<X>15.5884 </X>
<Y>16.4885 </Y>
</outline>
<outline>
<col1>0.3582 </col1>
<col2>0.2992 </col2>
<col3>0.0842 </col3>
<orient>99.1167 </orient>
<X>8.6269 </X>
<Y>14.8881 </Y>
</outline>
<outline>
<col1>0.4919 </col1>
<col2>0.3904 </col2>
<col3>0.1508 </col3>
<orient>135.9029 </orient>
<X>2.1619 </X>
<Y>15.0646 </Y>
</outline>
<outline>
<col1>0.5288 </col1>
<col2>0.4343 </col2>
<col3>0.1804 </col3>
<orient>177.6991 </orient>
<X>4.2491 </X>
<Y>11.9787 </Y>
</outline>
<outline>
<col1>0.1998 </col1>
<col2>0.1677 </col2>
<col3>0.0263 </col3>
<orient>93.2371 </orient>
<X>15.2225 </X>
<Y>11.3463 </Y>
</outline>
<outline>
<col1>0.1150 </col1>
<col2>0.0857 </col2>
<col3>0.0077 </col3>
<orient>25.0805 </orient>
<X>13.0707 </X>
<Y>8.4403 </Y>
</outline>
<outline>
<col1>0.1848 </col1>
<col2>0.1494 </col2>
<col3>0.0217 </col3>
<orient>83.4577 </orient>
<X>0.3946 </X>
<Y>2.2798 </Y>
</outline>
<outline>
<col1>0.1629 </col1>
<col2>0.1278 </col2>
<col3>0.0164 </col3>
<orient>64.3376 </orient>
<X>5.6661 </X>
<Y>7.9463 </Y>
</outline>
<outline>
<col1>1.3645 </col1>
<col2>1.2698 </col2>
<col3>1.3608 </col3>
<orient>58.5227 </orient>
<X>13.3178 </X>
<Y>10.1920 </Y>
</outline>
<outline>
<col1>0.2015 </col1>
<col2>0.1599 </col2>
<col3>0.0253 </col3>
<orient>46.8804 </orient>
<X>4.1562 </X>
<Y>8.5207 </Y>
</outline>
<outline>
<col1>0.5807 </col1>
<col2>0.4476 </col2>
<col3>0.2041 </col3>
<orient>84.5110 </orient>
<X>1.9880 </X>
<Y>3.5742 </Y>
</outline>
<outline>
<col1>0.8369 </col1>
<col2>0.6935 </col2>
<col3>0.4558 </col3>
<orient>84.9978 </orient>
<X>1.4677 </X>
<Y>5.8897 </Y>
</outline>
<outline>
<col1>1.1912 </col1>
<col2>0.9449 </col2>
<col3>0.8841 </col3>
<orient>164.7757 </orient>
<X>11.6350 </X>
<Y>6.9418 </Y>
</outline>
<outline>
<col1>0.1643 </col1>
<col2>0.1479 </col2>
<col3>0.0191 </col3>
<orient>166.2688 </orient>
<X>11.4020 </X>
<Y>12.4106 </Y>
</outline>
<outline>
<col1>0.0711 </col1>
<col2>0.0559 </col2>
<col3>0.0031 </col3>
<orient>60.6393 </orient>
<X>5.9327 </X>
<Y>9.9301 </Y>
</outline>
<outline>
<col1>0.0224 </col1>
<col2>0.0154 </col2>
<col3>0.0003 </col3>
<orient>141.8291 </orient>
<X>16.4264 </X>
<Y>4.9007 </Y>
</outline>
<outline>
<col1>0.4866 </col1>
<col2>0.3340 </col2>
<col3>0.1276 </col3>
<orient>148.6592 </orient>
<X>2.6865 </X>
<Y>15.2625 </Y>
</outline>
<outline>
<col1>0.1859 </col1>
<col2>0.1262 </col2>
<col3>0.0184 </col3>
<orient>61.3634 </orient>
<X>2.5697 </X>
<Y>2.7466 </Y>
</outline>
<outline>
<col1>0.8661 </col1>
<col2>0.6107 </col2>
<col3>0.4154 </col3>
<orient>162.8509 </orient>
<X>3.5658 </X>
<Y>11.4054 </Y>
</outline>
<outline>
<col1>0.2493 </col1>
<col2>0.2203 </col2>
<col3>0.0431 </col3>
<orient>39.0894 </orient>
<X>15.6627 </X>
<Y>5.9562 </Y>
</outline>
<outline>
<col1>0.3535 </col1>
<col2>0.2976 </col2>
<col3>0.0826 </col3>
<orient>73.2849 </orient>
<X>6.9442 </X>
<Y>15.3817 </Y>
</outline>
<outline>
<col1>0.3039 </col1>
<col2>0.2476 </col2>
<col3>0.0591 </col3>
<orient>40.3849 </orient>
<X>3.2531 </X>
<Y>1.4862 </Y>
</outline>
<outline>
<col1>0.1051 </col1>
<col2>0.0771 </col2>
<col3>0.0064 </col3>
<orient>143.7477 </orient>
<X>2.0181 </X>
<Y>6.1888 </Y>
</outline>
<outline>
<col1>0.3326 </col1>
<col2>0.2782 </col2>
<col3>0.0727 </col3>
<orient>17.3837 </orient>
<X>14.5970 </X>
<Y>15.3690 </Y>
</outline>
<outline>
<col1>0.5431 </col1>
<col2>0.4319 </col2>
<col3>0.1842 </col3>
<orient>98.8816 </orient>
<X>4.4328 </X>
<Y>5.5130 </Y>
</outline>
<outline>
<col1>0.7561 </col1>
<col2>0.5567 </col2>
<col3>0.3306 </col3>
<orient>102.8411 </orient>
<X>9.3428 </X>
<Y>3.4714 </Y>
</outline>
<outline>
<col1>0.5969 </col1>
<col2>0.4418 </col2>
<col3>0.2071 </col3>
<orient>50.1760 </orient>
<X>5.1355 </X>
<Y>8.4646 </Y>
</outline>
<outline>
<col1>0.0935 </col1>
<col2>0.0624 </col2>
<col3>0.0046 </col3>
<orient>139.5120 </orient>
<X>5.0909 </X>
<Y>8.0902 </Y>
</outline>
<outline>
<col1>0.0901 </col1>
<col2>0.0750 </col2>
<col3>0.0053 </col3>
<orient>84.3959 </orient>
<X>8.9538 </X>
<Y>1.1229 </Y>
</outline>
<outline>
<col1>0.4034 </col1>
<col2>0.2991 </col2>
<col3>0.0948 </col3>
<orient>51.8732 </orient>
<X>15.1077 </X>
<Y>7.3641 </Y>
</outline>
<outline>
<col1>0.2302 </col1>
<col2>0.1889 </col2>
<col3>0.0342 </col3>
<orient>59.2938 </orient>
<X>11.2591 </X>
<Y>1.6101 </Y>
</outline>
<outline>
<col1>0.3566 </col1>
<col2>0.2408 </col2>
<col3>0.0674 </col3>
<orient>177.7347 </orient>
<X>11.7110 </X>
<Y>7.9375 </Y>
</outline>
<outline>
<col1>0.2898 </col1>
<col2>0.2123 </col2>
<col3>0.0483 </col3>
<orient>77.4064 </orient>
<X>14.2026 </X>
<Y>13.3639 </Y>
</outline>
<outline>
<col1>0.1050 </col1>
<col2>0.0908 </col2>
<col3>0.0075 </col3>
<orient>178.0163 </orient>
<X>8.6439 </X>
<Y>10.3101 </Y>
</outline>
<outline>
<col1>0.0862 </col1>
<col2>0.0772 </col2>
<col3>0.0052 </col3>
<orient>82.4095 </orient>
<X>10.6975 </X>
<Y>2.0853 </Y>
</outline>
<outline>
<col1>0.3977 </col1>
<col2>0.2786 </col2>
<col3>0.0870 </col3>
<orient>68.1955 </orient>
<X>8.8070 </X>
<Y>9.9037 </Y>
</outline>
<outline>
<col1>0.9305 </col1>
<col2>0.7334 </col2>
<col3>0.5360 </col3>
<orient>43.2525 </orient>
<X>8.9645 </X>
<Y>7.2146 </Y>
</outline>
<outline>
<col1>0.0462 </col1>
<col2>0.0345 </col2>
<col3>0.0013 </col3>
<orient>2.1240 </orient>
<X>11.6386 </X>
<Y>0.2830 </Y>
</outline>
<outline>
<col1>0.6272 </col1>
<col2>0.4530 </col2>
<col3>0.2232 </col3>
<orient>45.8818 </orient>
<X>0.1684 </X>
<Y>16.8023 </Y>
</outline>
<outline>
<col1>0.0504 </col1>
<col2>0.0436 </col2>
<col3>0.0017 </col3>
<orient>70.6496 </orient>
<X>12.7731 </X>
<Y>13.1653 </Y>
</outline>
<outline>
<col1>0.3790 </col1>
<col2>0.2626 </col2>
<col3>0.0781 </col3>
<orient>103.3070 </orient>
<X>8.9938 </X>
<Y>16.2758 </Y>
</outline>
<outline>
<col1>0.7335 </col1>
<col2>0.6064 </col2>
<col3>0.3494 </col3>
<orient>155.1901 </orient>
<X>10.5707 </X>
<Y>0.1785 </Y>
</outline>
<outline>
<col1>0.6470 </col1>
<col2>0.5265 </col2>
<col3>0.2675 </col3>
<orient>146.5772 </orient>
<X>1.4427 </X>
<Y>11.0875 </Y>
</outline>
<outline>
<col1>0.0615 </col1>
<col2>0.0413 </col2>
<col3>0.0020 </col3>
<orient>6.8458 </orient>
<X>10.0994 </X>
<Y>1.2610 </Y>
</outline>
<outline>
<col1>0.7011 </col1>
<col2>0.5444 </col2>
<col3>0.2998 </col3>
<orient>151.3373 </orient>
<X>8.6576 </X>
<Y>8.7427 </Y>
</outline>
<outline>
<col1>0.0985 </col1>
<col2>0.0710 </col2>
<col3>0.0055 </col3>
<orient>96.1496 </orient>
<X>8.3115 </X>
<Y>1.9094 </Y>
</outline>
<outline>
<col1>0.2465 </col1>
<col2>0.1847 </col2>
<col3>0.0358 </col3>
<orient>27.8480 </orient>
<X>6.9960 </X>
<Y>7.8588 </Y>
</outline>
<outline>
<col1>0.7472 </col1>
<col2>0.6913 </col2>
<col3>0.4057 </col3>
<orient>161.8476 </orient>
<X>15.8230 </X>
<Y>16.8311 </Y>
</outline>
<outline>
<col1>0.7215 </col1>
<col2>0.5003 </col2>
<col3>0.2835 </col3>
<orient>109.7960 </orient>
<X>5.9833 </X>
<Y>12.4237 </Y>
</outline>
<outline>
<col1>0.2488 </col1>
<col2>0.1765 </col2>
<col3>0.0345 </col3>
<orient>178.6647 </orient>
<X>14.8464 </X>
<Y>15.2132 </Y>
</outline>
<outline>
<col1>0.2637 </col1>
<col2>0.1788 </col2>
<col3>0.0370 </col3>
<orient>10.6087 </orient>
<X>2.9642 </X>
<Y>10.3567 </Y>
</outline>
<outline>
<col1>0.1680 </col1>
<col2>0.1444 </col2>
<col3>0.0191 </col3>
<orient>164.8058 </orient>
<X>4.0267 </X>
<Y>16.1662 </Y>
</outline>
<outline>
<col1>0.1699 </col1>
<col2>0.1360 </col2>
<col3>0.0181 </col3>
<orient>137.6539 </orient>
<X>12.2803 </X>
<Y>15.7495 </Y>
</outline>
<outline>
<col1>0.1396 </col1>
<col2>0.1141 </col2>
<col3>0.0125 </col3>
<orient>179.9305 </orient>
<X>16.0902 </X>
<Y>1.5159 </Y>
</outline>
<outline>
<col1>1.1701 </col1>
<col2>0.8794 </col2>
<col3>0.8082 </col3>
<orient>0.0793 </orient>
<X>3.8616 </X>
<Y>12.3103 </Y>
</outline>
<outline>
<col1>0.1276 </col1>
<col2>0.0909 </col2>
<col3>0.0091 </col3>
<orient>92.7593 </orient>
<X>6.3070 </X>
<Y>2.9071 </Y>
</outline>
<outline>
<col1>0.1947 </col1>
<col2>0.1559 </col2>
<col3>0.0238 </col3>
<orient>4.3682 </orient>
<X>13.6755 </X>
<Y>15.3819 </Y>
</outline>
<outline>
<col1>0.3138 </col1>
<col2>0.2600 </col2>
<col3>0.0641 </col3>
<orient>54.1298 </orient>
<X>4.3445 </X>
<Y>10.9131 </Y>
</outline>
<outline>
<col1>0.3745 </col1>
<col2>0.3020 </col2>
<col3>0.0888 </col3>
<orient>0.0896 </orient>
<X>10.0682 </X>
<Y>0.1369 </Y>
</outline>
<outline>
<col1>0.4637 </col1>
<col2>0.3354 </col2>
<col3>0.1222 </col3>
<orient>23.7928 </orient>
<X>0.2743 </X>
<Y>5.7499 </Y>
</outline>
<outline>
<col1>0.7775 </col1>
<col2>0.5380 </col2>
<col3>0.3285 </col3>
<orient>30.8937 </orient>
<X>16.7230 </X>
<Y>5.4118 </Y>
</outline>
<outline>
<col1>0.1751 </col1>
<col2>0.1556 </col2>
<col3>0.0214 </col3>
<orient>103.3761 </orient>
<X>9.2470 </X>
<Y>2.4542 </Y>
</outline>
<outline>
<col1>0.1610 </col1>
<col2>0.1234 </col2>
<col3>0.0156 </col3>
<orient>52.7309 </orient>
<X>9.9011 </X>
<Y>5.7953 </Y>
</outline>
<outline>
<col1>0.3076 </col1>
<col2>0.2278 </col2>
<col3>0.0550 </col3>
<orient>165.0652 </orient>
<X>14.0887 </X>
<Y>14.1482 </Y>
</outline>
<outline>
<col1>0.1607 </col1>
<col2>0.1328 </col2>
<col3>0.0168 </col3>
<orient>44.3276 </orient>
<X>15.9029 </X>
<Y>7.8513 </Y>
</outline>
<outline>
<col1>0.1634 </col1>
<col2>0.1320 </col2>
<col3>0.0169 </col3>
<orient>159.2146 </orient>
<X>0.4042 </X>
<Y>13.1554 </Y>
</outline>
<outline>
<col1>0.0929 </col1>
<col2>0.0671 </col2>
<col3>0.0049 </col3>
<orient>41.2291 </orient>
<X>5.3389 </X>
<Y>13.2072 </Y>
</outline>
<outline>
<col1>0.2083 </col1>
<col2>0.1424 </col2>
<col3>0.0233 </col3>
<orient>12.2221 </orient>
<X>13.3049 </X>
<Y>1.4094 </Y>
</outline>
<outline>
<col1>0.1885 </col1>
<col2>0.1781 </col2>
<col3>0.0264 </col3>
<orient>179.3432 </orient>
<X>8.2730 </X>
<Y>8.7474 </Y>
</outline>
<outline>
<col1>0.3978 </col1>
<col2>0.3104 </col2>
<col3>0.0970 </col3>
<orient>111.5841 </orient>
<X>3.1326 </X>
<Y>0.8434 </Y>
</outline>
<outline>
<col1>0.0352 </col1>
<col2>0.0285 </col2>
<col3>0.0008 </col3>
<orient>124.9015 </orient>
<X>7.4896 </X>
<Y>11.9336 </Y>
</outline>
<outline>
<col1>0.9891 </col1>
<col2>0.8227 </col2>
<col3>0.6391 </col3>
<orient>113.0711 </orient>
<X>8.9143 </X>
<Y>0.0080 </Y>
</outline>
<outline>
<col1>0.4441 </col1>
<col2>0.3961 </col2>
<col3>0.1381 </col3>
<orient>178.8216 </orient>
<X>3.0411 </X>
<Y>12.1286 </Y>
</outline>
<outline>
<col1>0.4189 </col1>
<col2>0.3284 </col2>
<col3>0.1080 </col3>
<orient>52.5299 </orient>
<X>9.7694 </X>
<Y>9.4964 </Y>
</outline>
<outline>
<col1>0.0660 </col1>
<col2>0.0444 </col2>
<col3>0.0023 </col3>
<orient>22.9632 </orient>
<X>0.5426 </X>
<Y>14.2500 </Y>
</outline>
<outline>
<col1>0.3889 </col1>
<col2>0.3403 </col2>
<col3>0.1040 </col3>
<orient>119.4791 </orient>
<X>13.9978 </X>
<Y>1.5969 </Y>
</outline>
<outline>
<col1>0.1232 </col1>
<col2>0.0910 </col2>
<col3>0.0088 </col3>
<orient>94.6777 </orient>
<X>0.3059 </X>
<Y>14.0479 </Y>
</outline>
<outline>
<col1>0.6505 </col1>
<col2>0.5893 </col2>
<col3>0.3011 </col3>
<orient>140.5366 </orient>
<X>7.9349 </X>
<Y>5.6840 </Y>
</outline>
<outline>
<col1>0.0310 </col1>
<col2>0.0261 </col2>
<col3>0.0006 </col3>
<orient>71.0734 </orient>
<X>14.6724 </X>
<Y>8.5668 </Y>
</outline>
<outline>
<col1>0.1464 </col1>
<col2>0.1034 </col2>
<col3>0.0119 </col3>
<orient>112.6022 </orient>
<X>1.9660 </X>
<Y>10.6493 </Y>
</outline>
<outline>
<col1>0.1862 </col1>
<col2>0.1353 </col2>
<col3>0.0198 </col3>
<orient>47.2615 </orient>
<X>3.5635 </X>
<Y>7.3381 </Y>
</outline>
<outline>
<col1>0.3405 </col1>
<col2>0.2833 </col2>
<col3>0.0758 </col3>
<orient>26.3847 </orient>
<X>5.1784 </X>
<Y>7.9422 </Y>
</outline>
<outline>
<col1>0.1765 </col1>
<col2>0.1444 </col2>
<col3>0.0200 </col3>
<orient>146.7345 </orient>
<X>5.3602 </X>
<Y>14.9390 </Y>
</outline>
<outline>
<col1>0.1966 </col1>
<col2>0.1492 </col2>
<col3>0.0230 </col3>
<orient>34.0500 </orient>
<X>6.4592 </X>
<Y>7.4893 </Y>
</outline>
<outline>
<col1>0.2644 </col1>
<col2>0.2502 </col2>
<col3>0.0519 </col3>
<orient>74.4550 </orient>
<X>11.4584 </X>
<Y>12.0184 </Y>
</outline>
<outline>
<col1>0.2122 </col1>
<col2>0.1672 </col2>
<col3>0.0279 </col3>
<orient>154.1518 </orient>
<X>11.7237 </X>
<Y>8.4596 </Y>
</outline>
<outline>
<col1>0.4071 </col1>
<col2>0.3250 </col2>
<col3>0.1039 </col3>
<orient>153.4537 </orient>
<X>2.9752 </X>
<Y>3.7664 </Y>
</outline>
<outline>
<col1>0.0394 </col1>
<col2>0.0324 </col2>
<col3>0.0010 </col3>
<orient>129.8457 </orient>
<X>8.5253 </X>
<Y>13.6966 </Y>
</outline>
<outline>
<col1>0.3798 </col1>
<col2>0.3168 </col2>
<col3>0.0945 </col3>
<orient>4.6435 </orient>
<X>11.1481 </X>
<Y>10.7570 </Y>
</outline>
<outline>
<col1>0.0872 </col1>
<col2>0.0760 </col2>
<col3>0.0052 </col3>
<orient>37.5357 </orient>
<X>7.3585 </X>
<Y>5.3881 </Y>
</outline>
<outline>
<col1>0.5877 </col1>
<col2>0.4288 </col2>
<col3>0.1979 </col3>
<orient>10.8710 </orient>
<X>2.0912 </X>
<Y>2.5608 </Y>
</outline>
<outline>
<col1>0.3284 </col1>
<col2>0.2804 </col2>
<col3>0.0723 </col3>
<orient>167.2731 </orient>
<X>7.3011 </X>
<Y>3.5641 </Y>
</outline>
<outline>
<col1>0.9462 </col1>
<col2>0.8130 </col2>
<col3>0.6041 </col3>
<orient>119.4278 </orient>
<X>2.8880 </X>
<Y>13.9428 </Y>
</outline>
<outline>
<col1>0.0365 </col1>
<col2>0.0260 </col2>
<col3>0.0007 </col3>
<orient>176.7105 </orient>
<X>1.0350 </X>
<Y>6.0533 </Y>
</outline>
<outline>
<col1>0.1320 </col1>
<col2>0.0896 </col2>
<col3>0.0093 </col3>
<orient>107.9066 </orient>
<X>15.5511 </X>
<Y>11.0891 </Y>
</outline>
<outline>
<col1>0.3241 </col1>
<col2>0.2452 </col2>
<col3>0.0624 </col3>
<orient>174.3663 </orient>
<X>10.9958 </X>
<Y>7.2069 </Y>
</outline>
<outline>
<col1>0.0259 </col1>
<col2>0.0192 </col2>
<col3>0.0004 </col3>
<orient>30.2187 </orient>
<X>13.2237 </X>
<Y>14.7002 </Y>
</outline>
<outline>
<col1>0.0923 </col1>
<col2>0.0880 </col2>
<col3>0.0064 </col3>
<orient>58.5826 </orient>
<X>4.0365 </X>
<Y>4.4217 </Y>
</outline>
<outline>
<col1>0.3492 </col1>
<col2>0.2720 </col2>
<col3>0.0746 </col3>
<orient>49.5945 </orient>
<X>16.1877 </X>
<Y>2.9179 </Y>
</outline>
<outline>
<col1>0.1120 </col1>
<col2>0.0824 </col2>
<col3>0.0072 </col3>
<orient>81.5958 </orient>
<X>13.8080 </X>
<Y>2.3509 </Y>
</outline>
<outline>
<col1>0.3495 </col1>
<col2>0.2913 </col2>
<col3>0.0800 </col3>
<orient>129.9625 </orient>
<X>15.2513 </X>
<Y>3.9408 </Y>
</outline>
<outline>
<col1>0.3253 </col1>
<col2>0.2854 </col2>
<col3>0.0729 </col3>
<orient>101.6322 </orient>
<X>14.5698 </X>
<Y>13.8253 </Y>
</outline>
<outline>
<col1>0.2756 </col1>
<col2>0.2197 </col2>
<col3>0.0475 </col3>
<orient>61.4745 </orient>
<X>16.1033 </X>
<Y>15.0861 </Y>
</outline>
<outline>
<col1>0.5322 </col1>
<col2>0.4130 </col2>
<col3>0.1726 </col3>
<orient>74.8459 </orient>
<X>14.6966 </X>
<Y>16.4307 </Y>
</outline>
<outline>
<col1>0.2160 </col1>
<col2>0.1831 </col2>
<col3>0.0311 </col3>
<orient>65.4642 </orient>
<X>1.9061 </X>
<Y>6.8079 </Y>
</outline>
<outline>
<col1>0.5341 </col1>
<col2>0.3932 </col2>
<col3>0.1649 </col3>
<orient>92.6498 </orient>
<X>13.2506 </X>
<Y>11.5980 </Y>
</outline>
<outline>
<col1>1.1409 </col1>
<col2>0.9392 </col2>
<col3>0.8415 </col3>
<orient>20.8337 </orient>
<X>12.1744 </X>
<Y>3.2618 </Y>
</outline>
<outline>
<col1>0.0650 </col1>
<col2>0.0549 </col2>
<col3>0.0028 </col3>
<orient>93.6646 </orient>
<X>14.8026 </X>
<Y>13.2522 </Y>
</outline>
<outline>
<col1>0.1303 </col1>
<col2>0.1104 </col2>
<col3>0.0113 </col3>
<orient>41.5574 </orient>
<X>11.3684 </X>
<Y>5.3089 </Y>
</outline>
<outline>
<col1>0.5984 </col1>
<col2>0.4819 </col2>
<col3>0.2265 </col3>
<orient>162.8587 </orient>
<X>8.8910 </X>
<Y>6.8025 </Y>
</outline>
<outline>
<col1>0.0256 </col1>
<col2>0.0197 </col2>
<col3>0.0004 </col3>
<orient>125.9205 </orient>
<X>0.1945 </X>
<Y>10.9718 </Y>
</outline>
<outline>
<col1>0.3593 </col1>
<col2>0.2786 </col2>
<col3>0.0786 </col3>
<orient>12.9693 </orient>
<X>13.5241 </X>
<Y>15.2801 </Y>
</outline>
<outline>
<col1>0.5421 </col1>
<col2>0.3655 </col2>
<col3>0.1556 </col3>
<orient>112.1649 </orient>
<X>9.7776 </X>
<Y>8.3949 </Y>
</outline>
<outline>
<col1>0.0979 </col1>
<col2>0.0667 </col2>
<col3>0.0051 </col3>
<orient>163.6373 </orient>
<X>11.7493 </X>
<Y>1.3810 </Y>
</outline>
<outline>
<col1>0.2163 </col1>
<col2>0.1538 </col2>
<col3>0.0261 </col3>
<orient>131.1215 </orient>
<X>1.3617 </X>
<Y>2.9440 </Y>
</outline>
<outline>
<col1>0.2354 </col1>
<col2>0.1738 </col2>
<col3>0.0321 </col3>
<orient>149.8409 </orient>
<X>2.7491 </X>
<Y>5.7202 </Y>
</outline>
<outline>
<col1>0.2386 </col1>
<col2>0.2032 </col2>
<col3>0.0381 </col3>
<orient>1.1528 </orient>
<X>2.9029 </X>
<Y>11.3160 </Y>
</outline>
<outline>
<col1>0.1021 </col1>
<col2>0.0902 </col2>
<col3>0.0072 </col3>
<orient>83.3022 </orient>
<X>3.9374 </X>
<Y>9.4090 </Y>
</outline>
<outline>
<col1>0.1148 </col1>
<col2>0.0787 </col2>
<col3>0.0071 </col3>
<orient>15.1514 </orient>
<X>0.4306 </X>
<Y>4.0820 </Y>
</outline>
<outline>
<col1>0.9004 </col1>
<col2>0.7744 </col2>
<col3>0.5476 </col3>
<orient>0.5021 </orient>
<X>0.1953 </X>
<Y>11.9151 </Y>
</outline>
<outline>
<col1>0.3766 </col1>
<col2>0.2991 </col2>
<col3>0.0885 </col3>
<orient>131.8293 </orient>
<X>10.5654 </X>
<Y>0.2005 </Y>
</outline>
<outline>
<col1>0.3178 </col1>
<col2>0.2340 </col2>
<col3>0.0584 </col3>
<orient>48.9869 </orient>
<X>6.3294 </X>
<Y>14.6183 </Y>
</outline>
<outline>
<col1>0.4652 </col1>
<col2>0.3913 </col2>
<col3>0.1429 </col3>
<orient>125.0803 </orient>
<X>4.3600 </X>
<Y>8.7153 </Y>
</outline>
<outline>
<col1>0.1216 </col1>
<col2>0.1160 </col2>
<col3>0.0111 </col3>
<orient>130.3971 </orient>
<X>12.8192 </X>
<Y>9.7270 </Y>
</outline>
<outline>
<col1>0.2653 </col1>
<col2>0.2053 </col2>
<col3>0.0428 </col3>
<orient>17.7323 </orient>
<X>1.7396 </X>
<Y>1.9033 </Y>
</outline>
<outline>
<col1>0.3408 </col1>
<col2>0.2764 </col2>
<col3>0.0740 </col3>
<orient>147.0574 </orient>
<X>9.0532 </X>
<Y>14.3285 </Y>
</outline>
<outline>
<col1>0.3155 </col1>
<col2>0.2164 </col2>
<col3>0.0536 </col3>
<orient>62.3463 </orient>
<X>13.7213 </X>
<Y>2.9268 </Y>
</outline>
<outline>
<col1>0.4448 </col1>
<col2>0.3038 </col2>
<col3>0.1061 </col3>
<orient>81.1994 </orient>
<X>6.9927 </X>
<Y>16.1587 </Y>
</outline>
<outline>
<col1>0.1424 </col1>
<col2>0.1123 </col2>
<col3>0.0126 </col3>
<orient>155.2632 </orient>
<X>1.2741 </X>
<Y>15.7193 </Y>
</outline>
<outline>
<col1>0.0241 </col1>
<col2>0.0176 </col2>
<col3>0.0003 </col3>
<orient>26.5025 </orient>
<X>9.8065 </X>
<Y>7.1686 </Y>
</outline>
<outline>
<col1>0.6913 </col1>
<col2>0.5300 </col2>
<col3>0.2878 </col3>
<orient>99.2155 </orient>
<X>13.9356 </X>
<Y>5.7059 </Y>
</outline>
<outline>
<col1>0.2509 </col1>
<col2>0.2003 </col2>
<col3>0.0395 </col3>
<orient>3.7973 </orient>
<X>2.0194 </X>
<Y>15.9593 </Y>
</outline>
<outline>
<col1>0.3063 </col1>
<col2>0.2399 </col2>
<col3>0.0577 </col3>
<orient>171.0620 </orient>
<X>10.0330 </X>
<Y>14.3774 </Y>
</outline>
<outline>
<col1>0.3064 </col1>
<col2>0.2341 </col2>
<col3>0.0563 </col3>
<orient>130.2017 </orient>
<X>5.3256 </X>
<Y>2.8062 </Y>
</outline>
<outline>
<col1>0.3352 </col1>
<col2>0.2772 </col2>
<col3>0.0730 </col3>
<orient>48.4350 </orient>
<X>15.1695 </X>
<Y>6.2450 </Y>
</outline>
<outline>
<col1>0.1902 </col1>
<col2>0.1405 </col2>
<col3>0.0210 </col3>
<orient>152.2091 </orient>
<X>9.1654 </X>
<Y>6.4420 </Y>
</outline>
<outline>
<col1>0.4489 </col1>
<col2>0.3544 </col2>
<col3>0.1250 </col3>
<orient>139.7495 </orient>
<X>1.7819 </X>
<Y>3.3863 </Y>
</outline>
<outline>
<col1>0.3687 </col1>
<col2>0.3228 </col2>
<col3>0.0935 </col3>
<orient>2.3971 </orient>
<X>3.4331 </X>
<Y>3.5485 </Y>
</outline>
<outline>
<col1>0.2154 </col1>
<col2>0.1504 </col2>
<col3>0.0254 </col3>
<orient>68.0540 </orient>
<X>13.4500 </X>
<Y>0.3214 </Y>
</outline>
<outline>
<col1>0.5900 </col1>
<col2>0.4984 </col2>
<col3>0.2310 </col3>
<orient>53.1053 </orient>
<X>4.6291 </X>
<Y>5.4651 </Y>
</outline>
<outline>
<col1>0.1139 </col1>
<col2>0.0788 </col2>
<col3>0.0070 </col3>
<orient>128.5372 </orient>
<X>5.0121 </X>
<Y>5.6265 </Y>
</outline>
<outline>
<col1>0.7879 </col1>
<col2>0.6481 </col2>
<col3>0.4011 </col3>
<orient>174.6467 </orient>
<X>3.7413 </X>
<Y>9.8201 </Y>
</outline>
<outline>
<col1>0.9761 </col1>
<col2>0.6850 </col2>
<col3>0.5251 </col3>
<orient>45.0093 </orient>
<X>8.6482 </X>
<Y>16.3327 </Y>
</outline>
<outline>
<col1>0.2075 </col1>
<col2>0.1503 </col2>
<col3>0.0245 </col3>
<orient>18.4001 </orient>
<X>0.6163 </X>
<Y>5.6935 </Y>
</outline>
<outline>
<col1>0.4247 </col1>
<col2>0.3086 </col2>
<col3>0.1029 </col3>
<orient>173.7386 </orient>
<X>2.8070 </X>
<Y>0.6310 </Y>
</outline>
<outline>
<col1>1.0155 </col1>
<col2>0.7225 </col2>
<col3>0.5763 </col3>
<orient>103.1733 </orient>
<X>7.5929 </X>
<Y>8.8698 </Y>
</outline>
<outline>
<col1>0.4053 </col1>
<col2>0.3428 </col2>
<col3>0.1091 </col3>
<orient>161.0303 </orient>
<X>8.0654 </X>
<Y>6.0594 </Y>
</outline>
<outline>
<col1>0.2054 </col1>
<col2>0.1628 </col2>
<col3>0.0263 </col3>
<orient>98.1890 </orient>
<X>5.5261 </X>
<Y>4.7097 </Y>
</outline>
<outline>
<col1>0.3765 </col1>
<col2>0.2695 </col2>
<col3>0.0797 </col3>
<orient>106.7351 </orient>
<X>10.2695 </X>
<Y>10.4133 </Y>
</outline>
<outline>
<col1>0.2249 </col1>
<col2>0.1847 </col2>
<col3>0.0326 </col3>
<orient>112.8937 </orient>
<X>11.2679 </X>
<Y>16.6189 </Y>
</outline>
<outline>
<col1>0.2047 </col1>
<col2>0.1863 </col2>
<col3>0.0300 </col3>
<orient>53.5593 </orient>
<X>5.1806 </X>
<Y>8.3112 </Y>
</outline>
<outline>
<col1>0.6220 </col1>
<col2>0.5041 </col2>
<col3>0.2463 </col3>
<orient>98.7751 </orient>
<X>7.4999 </X>
<Y>2.6809 </Y>
</outline>
<outline>
<col1>0.4178 </col1>
<col2>0.3390 </col2>
<col3>0.1112 </col3>
<orient>126.9554 </orient>
<X>13.8128 </X>
<Y>14.1479 </Y>
</outline>
<outline>
<col1>0.3044 </col1>
<col2>0.2070 </col2>
<col3>0.0495 </col3>
<orient>40.6975 </orient>
<X>2.2539 </X>
<Y>7.1402 </Y>
</outline>
<outline>
<col1>0.0096 </col1>
<col2>0.0076 </col2>
<col3>0.0001 </col3>
<orient>68.7121 </orient>
<X>8.4242 </X>
<Y>0.1068 </Y>
</outline>
<outline>
<col1>0.2719 </col1>
<col2>0.1910 </col2>
<col3>0.0408 </col3>
<orient>80.4017 </orient>
<X>2.0500 </X>
<Y>5.1143 </Y>
</outline>
<outline>
<col1>0.8789 </col1>
<col2>0.6202 </col2>
<col3>0.4281 </col3>
<orient>155.0780 </orient>
<X>9.6743 </X>
<Y>13.2344 </Y>
</outline>
<outline>
<col1>0.4665 </col1>
<col2>0.3308 </col2>
<col3>0.1212 </col3>
<orient>174.3420 </orient>
<X>2.2777 </X>
<Y>6.0445 </Y>
</outline>
<outline>
<col1>0.2624 </col1>
<col2>0.2358 </col2>
<col3>0.0486 </col3>
<orient>53.5327 </orient>
<X>12.4845 </X>
<Y>2.0235 </Y>
</outline>
<outline>
<col1>0.1259 </col1>
<col2>0.1010 </col2>
<col3>0.0100 </col3>
<orient>129.6249 </orient>
<X>14.8560 </X>
<Y>7.3124 </Y>
</outline>
<outline>
<col1>0.5021 </col1>
<col2>0.3788 </col2>
<col3>0.1494 </col3>
<orient>137.4592 </orient>
<X>10.6042 </X>
<Y>4.1959 </Y>
</outline>
<outline>
<col1>0.1923 </col1>
<col2>0.1618 </col2>
<col3>0.0244 </col3>
<orient>175.2491 </orient>
<X>1.9894 </X>
<Y>5.1406 </Y>
</outline>
<outline>
<col1>0.3156 </col1>
<col2>0.2689 </col2>
<col3>0.0666 </col3>
<orient>107.6985 </orient>
<X>0.3262 </X>
<Y>8.9557 </Y>
</outline>
<outline>
<col1>0.2146 </col1>
<col2>0.1931 </col2>
<col3>0.0325 </col3>
<orient>8.0983 </orient>
<X>15.5419 </X>
<Y>6.9107 </Y>
</outline>
<outline>
<col1>0.0870 </col1>
<col2>0.0744 </col2>
<col3>0.0051 </col3>
<orient>50.5484 </orient>
<X>10.3538 </X>
<Y>13.1021 </Y>
</outline>
<outline>
<col1>1.3249 </col1>
<col2>0.9674 </col2>
<col3>1.0067 </col3>
<orient>145.6576 </orient>
<X>7.0338 </X>
<Y>9.7842 </Y>
</outline>
<outline>
<col1>0.4278 </col1>
<col2>0.3599 </col2>
<col3>0.1209 </col3>
<orient>85.9557 </orient>
<X>12.6205 </X>
<Y>15.2489 </Y>
</outline>
<outline>
<col1>0.2808 </col1>
<col2>0.2158 </col2>
<col3>0.0476 </col3>
<orient>84.5901 </orient>
<X>14.3976 </X>
<Y>12.4135 </Y>
</outline>
<outline>
<col1>0.2772 </col1>
<col2>0.2330 </col2>
<col3>0.0507 </col3>
<orient>33.2944 </orient>
<X>1.4419 </X>
<Y>1.2568 </Y>
</outline>
<outline>
<col1>0.0729 </col1>
<col2>0.0601 </col2>
<col3>0.0034 </col3>
<orient>50.6647 </orient>
<X>1.5252 </X>
<Y>15.9998 </Y>
</outline>
<outline>
<col1>0.2979 </col1>
<col2>0.2777 </col2>
<col3>0.0650 </col3>
<orient>102.8898 </orient>
<X>5.0249 </X>
<Y>3.5099 </Y>
</outline>
<outline>
<col1>0.8140 </col1>
<col2>0.6697 </col2>
<col3>0.4282 </col3>
<orient>165.2655 </orient>
<X>16.3133 </X>
<Y>1.5662 </Y>
</outline>
<outline>
<col1>0.4132 </col1>
<col2>0.2972 </col2>
<col3>0.0964 </col3>
<orient>142.4312 </orient>
<X>11.6537 </X>
<Y>12.3531 </Y>
</outline>
<outline>
<col1>0.8453 </col1>
<col2>0.5980 </col2>
<col3>0.3970 </col3>
<orient>97.9003 </orient>
<X>14.6064 </X>
<Y>14.6999 </Y>
</outline>
<outline>
<col1>0.2093 </col1>
<col2>0.1743 </col2>
<col3>0.0287 </col3>
<orient>141.4003 </orient>
<X>5.4621 </X>
<Y>7.2282 </Y>
</outline>
<outline>
<col1>0.0644 </col1>
<col2>0.0472 </col2>
<col3>0.0024 </col3>
<orient>91.2677 </orient>
<X>2.0404 </X>
<Y>10.2272 </Y>
</outline>
<outline>
<col1>0.2462 </col1>
<col2>0.1707 </col2>
<col3>0.0330 </col3>
<orient>55.4644 </orient>
<X>4.2535 </X>
<Y>12.5775 </Y>
</outline>
<outline>
<col1>0.3297 </col1>
<col2>0.2869 </col2>
<col3>0.0743 </col3>
<orient>53.5235 </orient>
<X>1.7551 </X>
<Y>12.5710 </Y>
</outline>
<outline>
<col1>0.7996 </col1>
<col2>0.6078 </col2>
<col3>0.3817 </col3>
<orient>124.8816 </orient>
<X>11.1020 </X>
<Y>13.5079 </Y>
</outline>
<outline>
<col1>0.1876 </col1>
<col2>0.1627 </col2>
<col3>0.0240 </col3>
<orient>53.6261 </orient>
<X>14.4890 </X>
<Y>0.9041 </Y>
</outline>
<outline>
<col1>0.4635 </col1>
<col2>0.3095 </col2>
<col3>0.1127 </col3>
<orient>127.2365 </orient>
<X>8.1706 </X>
<Y>13.8290 </Y>
</outline>
<outline>
<col1>0.1074 </col1>
<col2>0.1003 </col2>
<col3>0.0085 </col3>
<orient>178.3028 </orient>
<X>9.9979 </X>
<Y>2.7969 </Y>
</outline>
<outline>
<col1>0.3045 </col1>
<col2>0.2404 </col2>
<col3>0.0575 </col3>
<orient>86.9557 </orient>
<X>6.4563 </X>
<Y>14.6852 </Y>
</outline>
<outline>
<col1>0.2698 </col1>
<col2>0.2088 </col2>
<col3>0.0443 </col3>
<orient>61.5126 </orient>
<X>7.2578 </X>
<Y>4.8779 </Y>
</outline>
<outline>
<col1>0.1682 </col1>
<col2>0.1409 </col2>
<col3>0.0186 </col3>
<orient>167.0617 </orient>
<X>3.7762 </X>
<Y>4.3999 </Y>
</outline>
<outline>
<col1>0.1886 </col1>
<col2>0.1614 </col2>
<col3>0.0239 </col3>
<orient>178.2857 </orient>
<X>15.5895 </X>
<Y>0.9969 </Y>
</outline>
<outline>
<col1>0.0805 </col1>
<col2>0.0574 </col2>
<col3>0.0036 </col3>
<orient>122.5341 </orient>
<X>9.9947 </X>
<Y>2.5547 </Y>
</outline>
<outline>
<col1>0.2016 </col1>
<col2>0.1892 </col2>
<col3>0.0300 </col3>
<orient>170.6395 </orient>
<X>0.2993 </X>
<Y>12.9001 </Y>
</outline>
<outline>
<col1>0.2765 </col1>
<col2>0.1844 </col2>
<col3>0.0400 </col3>
<orient>157.4615 </orient>
<X>16.0434 </X>
<Y>4.3428 </Y>
</outline>
<outline>
<col1>0.5178 </col1>
<col2>0.4336 </col2>
<col3>0.1763 </col3>
<orient>117.0006 </orient>
<X>4.1301 </X>
<Y>16.4189 </Y>
</outline>
<outline>
<col1>0.7008 </col1>
<col2>0.6142 </col2>
<col3>0.3381 </col3>
<orient>23.6446 </orient>
<X>0.5584 </X>
<Y>4.1491 </Y>
</outline>
<outline>
<col1>0.7707 </col1>
<col2>0.6784 </col2>
<col3>0.4106 </col3>
<orient>48.3499 </orient>
<X>9.8584 </X>
<Y>16.8273 </Y>
</outline>
<outline>
<col1>0.0842 </col1>
<col2>0.0699 </col2>
<col3>0.0046 </col3>
<orient>60.5589 </orient>
<X>12.0215 </X>
<Y>10.2960 </Y>
</outline>
<outline>
<col1>0.2669 </col1>
<col2>0.2192 </col2>
<col3>0.0460 </col3>
<orient>51.8506 </orient>
<X>7.6844 </X>
<Y>12.3118 </Y>
</outline>
<outline>
<col1>0.1963 </col1>
<col2>0.1452 </col2>
<col3>0.0224 </col3>
<orient>112.6353 </orient>
<X>4.7657 </X>
<Y>2.2369 </Y>
</outline>
<outline>
<col1>0.4268 </col1>
<col2>0.3024 </col2>
<col3>0.1014 </col3>
<orient>32.5504 </orient>
<X>0.8411 </X>
<Y>15.2661 </Y>
</outline>
<outline>
<col1>0.0969 </col1>
<col2>0.0657 </col2>
<col3>0.0050 </col3>
<orient>129.0586 </orient>
<X>10.2691 </X>
<Y>11.9836 </Y>
</outline>
<outline>
<col1>0.5248 </col1>
<col2>0.4236 </col2>
<col3>0.1746 </col3>
<orient>163.4048 </orient>
<X>6.0612 </X>
<Y>12.1351 </Y>
</outline>
<outline>
<col1>0.0306 </col1>
<col2>0.0248 </col2>
<col3>0.0006 </col3>
<orient>81.4877 </orient>
<X>15.0442 </X>
<Y>1.6147 </Y>
</outline>
<outline>
<col1>0.5532 </col1>
<col2>0.4342 </col2>
<col3>0.1887 </col3>
<orient>89.6763 </orient>
<X>16.5539 </X>
<Y>16.2090 </Y>
</outline>
<outline>
<col1>0.1087 </col1>
<col2>0.0878 </col2>
<col3>0.0075 </col3>
<orient>85.1406 </orient>
<X>4.3682 </X>
<Y>5.6558 </Y>
</outline>
<outline>
<col1>0.2276 </col1>
<col2>0.1879 </col2>
<col3>0.0336 </col3>
<orient>150.8995 </orient>
<X>13.9314 </X>
<Y>2.3326 </Y>
</outline>
<outline>
<col1>0.1034 </col1>
<col2>0.0906 </col2>
<col3>0.0074 </col3>
<orient>0.9428 </orient>
<X>6.3493 </X>
<Y>2.5465 </Y>
</outline>
<outline>
<col1>0.0695 </col1>
<col2>0.0486 </col2>
<col3>0.0027 </col3>
<orient>33.7363 </orient>
<X>0.3459 </X>
<Y>0.7857 </Y>
</outline>
<outline>
<col1>0.0777 </col1>
<col2>0.0686 </col2>
<col3>0.0042 </col3>
<orient>60.7428 </orient>
<X>2.4363 </X>
<Y>10.2733 </Y>
</outline>
<outline>
<col1>0.3927 </col1>
<col2>0.3234 </col2>
<col3>0.0997 </col3>
<orient>106.8780 </orient>
<X>3.0232 </X>
<Y>4.6230 </Y>
</outline>
<outline>
<col1>0.7585 </col1>
<col2>0.5813 </col2>
<col3>0.3463 </col3>
<orient>50.9464 </orient>
<X>2.7171 </X>
<Y>14.2137 </Y>
</outline>
<outline>
<col1>0.2523 </col1>
<col2>0.1869 </col2>
<col3>0.0370 </col3>
<orient>80.7343 </orient>
<X>15.2019 </X>
<Y>9.6351 </Y>
</outline>
<outline>
<col1>0.3092 </col1>
<col2>0.2231 </col2>
<col3>0.0542 </col3>
<orient>106.0952 </orient>
<X>3.0285 </X>
<Y>11.7555 </Y>
</outline>
<outline>
<col1>0.2346 </col1>
<col2>0.1564 </col2>
<col3>0.0288 </col3>
<orient>3.3508 </orient>
<X>0.5724 </X>
<Y>6.6391 </Y>
</outline>
<outline>
<col1>0.0269 </col1>
<col2>0.0240 </col2>
<col3>0.0005 </col3>
<orient>3.0992 </orient>
<X>7.4964 </X>
<Y>15.9535 </Y>
</outline>
<outline>
<col1>0.7954 </col1>
<col2>0.5805 </col2>
<col3>0.3626 </col3>
<orient>37.4998 </orient>
<X>4.1353 </X>
<Y>7.7151 </Y>
</outline>
<outline>
<col1>0.3967 </col1>
<col2>0.3049 </col2>
<col3>0.0950 </col3>
<orient>89.1778 </orient>
<X>9.4292 </X>
<Y>8.9728 </Y>
</outline>
<outline>
<col1>0.0740 </col1>
<col2>0.0602 </col2>
<col3>0.0035 </col3>
<orient>54.6669 </orient>
<X>0.8058 </X>
<Y>5.5006 </Y>
</outline>
<outline>
<col1>0.0988 </col1>
<col2>0.0750 </col2>
<col3>0.0058 </col3>
<orient>80.0521 </orient>
<X>16.2254 </X>
<Y>12.6549 </Y>
</outline>
<outline>
<col1>0.1484 </col1>
<col2>0.1176 </col2>
<col3>0.0137 </col3>
<orient>119.6314 </orient>
<X>2.4970 </X>
<Y>13.4637 </Y>
</outline>
<outline>
<col1>0.9462 </col1>
<col2>0.7586 </col2>
<col3>0.5637 </col3>
<orient>32.6672 </orient>
<X>12.2755 </X>
<Y>3.1301 </Y>
</outline>
<outline>
<col1>0.4893 </col1>
<col2>0.4132 </col2>
<col3>0.1588 </col3>
<orient>23.1072 </orient>
<X>15.1947 </X>
<Y>11.1838 </Y>
</outline>
<outline>
<col1>0.2610 </col1>
<col2>0.2299 </col2>
<col3>0.0471 </col3>
<orient>66.4939 </orient>
<X>14.2397 </X>
<Y>7.2742 </Y>
</outline>
<outline>
<col1>0.1417 </col1>
<col2>0.1064 </col2>
<col3>0.0118 </col3>
<orient>110.1456 </orient>
<X>15.4761 </X>
<Y>11.0983 </Y>
</outline>
<outline>
<col1>0.1942 </col1>
<col2>0.1700 </col2>
<col3>0.0259 </col3>
<orient>174.6810 </orient>
<X>1.9474 </X>
<Y>15.6009 </Y>
</outline>
<outline>
<col1>0.2929 </col1>
<col2>0.2618 </col2>
<col3>0.0602 </col3>
<orient>40.7469 </orient>
<X>11.4039 </X>
<Y>15.8875 </Y>
</outline>
<outline>
<col1>0.1125 </col1>
<col2>0.0903 </col2>
<col3>0.0080 </col3>
<orient>102.0151 </orient>
<X>8.0687 </X>
<Y>8.1436 </Y>
</outline>
<outline>
<col1>0.1394 </col1>
<col2>0.1300 </col2>
<col3>0.0142 </col3>
<orient>110.2515 </orient>
<X>13.1846 </X>
<Y>0.0207 </Y>
</outline>
<outline>
<col1>0.4758 </col1>
<col2>0.3503 </col2>
<col3>0.1309 </col3>
<orient>69.1246 </orient>
<X>6.2838 </X>
<Y>7.1664 </Y>
</outline>
<outline>
<col1>0.0854 </col1>
<col2>0.0667 </col2>
<col3>0.0045 </col3>
<orient>82.3567 </orient>
<X>4.2585 </X>
<Y>7.5682 </Y>
</outline>
<outline>
<col1>0.5024 </col1>
<col2>0.3909 </col2>
<col3>0.1543 </col3>
<orient>16.7962 </orient>
<X>2.9863 </X>
<Y>7.2679 </Y>
</outline>
<outline>
<col1>0.4024 </col1>
<col2>0.3372 </col2>
<col3>0.1066 </col3>
<orient>29.1613 </orient>
<X>11.1618 </X>
<Y>13.7068 </Y>
</outline>
<outline>
<col1>0.4546 </col1>
<col2>0.3513 </col2>
<col3>0.1254 </col3>
<orient>62.8494 </orient>
<X>9.0835 </X>
<Y>14.1154 </Y>
</outline>
<outline>
<col1>0.2859 </col1>
<col2>0.2027 </col2>
<col3>0.0455 </col3>
<orient>46.5710 </orient>
<X>0.7366 </X>
<Y>12.9444 </Y>
</outline>
<outline>
<col1>0.1568 </col1>
<col2>0.1221 </col2>
<col3>0.0150 </col3>
<orient>8.6294 </orient>
<X>2.7064 </X>
<Y>12.7233 </Y>
</outline>
<outline>
<col1>0.3595 </col1>
<col2>0.2525 </col2>
<col3>0.0713 </col3>
<orient>69.5304 </orient>
<X>0.7893 </X>
<Y>13.0536 </Y>
</outline>
<outline>
<col1>0.6012 </col1>
<col2>0.5015 </col2>
<col3>0.2368 </col3>
<orient>103.1258 </orient>
<X>3.1953 </X>
<Y>11.2873 </Y>
</outline>
<outline>
<col1>0.2811 </col1>
<col2>0.2315 </col2>
<col3>0.0511 </col3>
<orient>122.6355 </orient>
<X>12.4096 </X>
<Y>8.0306 </Y>
</outline>
<outline>
<col1>0.2882 </col1>
<col2>0.2304 </col2>
<col3>0.0522 </col3>
<orient>75.9131 </orient>
<X>0.4918 </X>
<Y>11.3985 </Y>
</outline>
<outline>
<col1>0.3528 </col1>
<col2>0.2690 </col2>
<col3>0.0745 </col3>
<orient>30.0262 </orient>
<X>11.1457 </X>
<Y>9.1429 </Y>
</outline>
<outline>
<col1>0.0122 </col1>
<col2>0.0088 </col2>
<col3>0.0001 </col3>
<orient>87.3223 </orient>
<X>4.1624 </X>
<Y>2.3270 </Y>
</outline>
<outline>
<col1>0.0617 </col1>
<col2>0.0452 </col2>
<col3>0.0022 </col3>
<orient>20.1297 </orient>
<X>3.2220 </X>
<Y>0.6394 </Y>
</outline>
<outline>
<col1>0.2430 </col1>
<col2>0.1883 </col2>
<col3>0.0359 </col3>
<orient>133.6104 </orient>
<X>6.3460 </X>
<Y>13.7352 </Y>
</outline>
<outline>
<col1>0.2863 </col1>
<col2>0.2398 </col2>
<col3>0.0539 </col3>
<orient>114.7852 </orient>
<X>1.0003 </X>
<Y>12.5438 </Y>
</outline>
<outline>
<col1>0.3252 </col1>
<col2>0.2846 </col2>
<col3>0.0727 </col3>
<orient>179.1771 </orient>
<X>14.5722 </X>
<Y>0.2135 </Y>
</outline>
<outline>
<col1>0.1940 </col1>
<col2>0.1536 </col2>
<col3>0.0234 </col3>
<orient>137.7580 </orient>
<X>14.5000 </X>
<Y>1.5860 </Y>
</outline>
<outline>
<col1>0.4163 </col1>
<col2>0.3679 </col2>
<col3>0.1203 </col3>
<orient>37.1777 </orient>
<X>15.2023 </X>
<Y>7.1304 </Y>
</outline>
<outline>
<col1>0.2245 </col1>
<col2>0.1639 </col2>
<col3>0.0289 </col3>
<orient>56.3064 </orient>
<X>9.2905 </X>
<Y>12.6533 </Y>
</outline>
<outline>
<col1>0.6384 </col1>
<col2>0.5163 </col2>
<col3>0.2589 </col3>
<orient>42.4981 </orient>
<X>14.5630 </X>
<Y>6.6729 </Y>
</outline>
<outline>
<col1>0.1811 </col1>
<col2>0.1367 </col2>
<col3>0.0194 </col3>
<orient>65.2656 </orient>
<X>2.5262 </X>
<Y>2.9157 </Y>
</outline>
<outline>
<col1>0.3073 </col1>
<col2>0.2681 </col2>
<col3>0.0647 </col3>
<orient>44.8599 </orient>
<X>15.8464 </X>
<Y>7.2806 </Y>
</outline>
<outline>
<col1>0.7847 </col1>
<col2>0.6576 </col2>
<col3>0.4053 </col3>
<orient>94.6709 </orient>
<X>13.7160 </X>
<Y>13.4964 </Y>
</outline>
<outline>
<col1>0.7365 </col1>
<col2>0.6497 </col2>
<col3>0.3758 </col3>
<orient>35.7115 </orient>
<X>8.3156 </X>
<Y>11.5067 </Y>
</outline>
<outline>
<col1>0.2210 </col1>
<col2>0.1928 </col2>
<col3>0.0335 </col3>
<orient>30.3830 </orient>
<X>9.8980 </X>
<Y>8.5116 </Y>
</outline>
<outline>
<col1>0.1046 </col1>
<col2>0.0740 </col2>
<col3>0.0061 </col3>
<orient>47.9076 </orient>
<X>7.9326 </X>
<Y>12.1472 </Y>
</outline>
<outline>
<col1>0.1411 </col1>
<col2>0.1052 </col2>
<col3>0.0117 </col3>
<orient>158.6704 </orient>
<X>10.1054 </X>
<Y>14.7419 </Y>
</outline>
<outline>
<col1>0.2159 </col1>
<col2>0.1732 </col2>
<col3>0.0294 </col3>
<orient>58.2426 </orient>
<X>9.1040 </X>
<Y>9.2148 </Y>
</outline>
<outline>
<col1>1.2949 </col1>
<col2>1.1163 </col2>
<col3>1.1353 </col3>
<orient>109.3866 </orient>
<X>11.4472 </X>
<Y>11.0311 </Y>
</outline>
<outline>
<col1>0.0409 </col1>
<col2>0.0306 </col2>
<col3>0.0010 </col3>
<orient>10.5901 </orient>
<X>15.8570 </X>
<Y>11.1982 </Y>
</outline>
<outline>
<col1>0.0353 </col1>
<col2>0.0254 </col2>
<col3>0.0007 </col3>
<orient>19.8482 </orient>
<X>6.2119 </X>
<Y>3.4824 </Y>
</outline>
<outline>
<col1>0.9858 </col1>
<col2>0.6706 </col2>
<col3>0.5192 </col3>
<orient>82.0629 </orient>
<X>16.3719 </X>
<Y>9.3847 </Y>
</outline>
<outline>
<col1>0.3610 </col1>
<col2>0.2578 </col2>
<col3>0.0731 </col3>
<orient>83.9915 </orient>
<X>11.1320 </X>
<Y>8.1714 </Y>
</outline>
<outline>
<col1>0.4049 </col1>
<col2>0.3852 </col2>
<col3>0.1225 </col3>
<orient>62.7524 </orient>
<X>9.6847 </X>
<Y>15.0888 </Y>
</outline>
<outline>
<col1>0.3651 </col1>
<col2>0.3115 </col2>
<col3>0.0893 </col3>
<orient>152.9623 </orient>
<X>5.3706 </X>
<Y>2.1957 </Y>
</outline>
<outline>
<col1>0.1164 </col1>
<col2>0.1016 </col2>
<col3>0.0093 </col3>
<orient>157.6653 </orient>
<X>9.3756 </X>
<Y>11.0473 </Y>
</outline>
<outline>
<col1>0.4347 </col1>
<col2>0.3573 </col2>
<col3>0.1220 </col3>
<orient>108.0056 </orient>
<X>16.0099 </X>
<Y>7.3528 </Y>
</outline>
<outline>
<col1>0.4484 </col1>
<col2>0.3772 </col2>
<col3>0.1328 </col3>
<orient>55.6536 </orient>
<X>7.2076 </X>
<Y>11.2813 </Y>
</outline>
<outline>
<col1>0.8175 </col1>
<col2>0.6713 </col2>
<col3>0.4310 </col3>
<orient>51.8699 </orient>
<X>11.5018 </X>
<Y>12.0946 </Y>
</outline>
<outline>
<col1>0.1118 </col1>
<col2>0.0931 </col2>
<col3>0.0082 </col3>
<orient>176.2018 </orient>
<X>0.0129 </X>
<Y>10.5739 </Y>
</outline>
<outline>
<col1>0.2061 </col1>
<col2>0.1750 </col2>
<col3>0.0283 </col3>
<orient>0.4848 </orient>
<X>8.9449 </X>
<Y>4.7069 </Y>
</outline>
<outline>
<col1>0.1049 </col1>
<col2>0.0990 </col2>
<col3>0.0082 </col3>
<orient>40.8895 </orient>
<X>7.7383 </X>
<Y>2.2571 </Y>
</outline>
<outline>
<col1>0.0756 </col1>
<col2>0.0528 </col2>
<col3>0.0031 </col3>
<orient>38.3003 </orient>
<X>13.1217 </X>
<Y>16.6619 </Y>
</outline>
<outline>
<col1>0.1025 </col1>
<col2>0.0869 </col2>
<col3>0.0070 </col3>
<orient>179.1204 </orient>
<X>9.7148 </X>
<Y>14.8035 </Y>
</outline>
<outline>
<col1>0.0244 </col1>
<col2>0.0211 </col2>
<col3>0.0004 </col3>
<orient>82.9228 </orient>
<X>15.4707 </X>
<Y>8.1786 </Y>
</outline>
<outline>
<col1>0.2699 </col1>
<col2>0.1884 </col2>
<col3>0.0399 </col3>
<orient>27.8616 </orient>
<X>7.1266 </X>
<Y>10.2690 </Y>
</outline>
<outline>
<col1>0.4194 </col1>
<col2>0.3244 </col2>
<col3>0.1069 </col3>
<orient>166.8306 </orient>
<X>7.8928 </X>
<Y>13.1936 </Y>
</outline>
<outline>
<col1>0.4626 </col1>
<col2>0.3800 </col2>
<col3>0.1381 </col3>
<orient>95.7510 </orient>
<X>13.6852 </X>
<Y>14.8519 </Y>
</outline>
<outline>
<col1>0.9584 </col1>
<col2>0.7897 </col2>
<col3>0.5944 </col3>
<orient>38.4733 </orient>
<X>6.6257 </X>
<Y>13.0277 </Y>
</outline>
<outline>
<col1>0.2873 </col1>
<col2>0.2016 </col2>
<col3>0.0455 </col3>
<orient>147.7282 </orient>
<X>14.3732 </X>
<Y>0.1312 </Y>
</outline>
<outline>
<col1>0.1707 </col1>
<col2>0.1381 </col2>
<col3>0.0185 </col3>
<orient>65.8972 </orient>
<X>15.2088 </X>
<Y>16.4456 </Y>
</outline>
<outline>
<col1>0.4101 </col1>
<col2>0.3048 </col2>
<col3>0.0982 </col3>
<orient>82.3503 </orient>
<X>6.7401 </X>
<Y>5.7286 </Y>
</outline>
<outline>
<col1>0.8334 </col1>
<col2>0.5728 </col2>
<col3>0.3749 </col3>
<orient>7.2063 </orient>
<X>6.6875 </X>
<Y>12.5070 </Y>
</outline>
<outline>
<col1>0.2774 </col1>
<col2>0.1858 </col2>
<col3>0.0405 </col3>
<orient>101.4549 </orient>
<X>11.3607 </X>
<Y>12.7437 </Y>
</outline>
<outline>
<col1>0.4224 </col1>
<col2>0.4121 </col2>
<col3>0.1367 </col3>
<orient>173.8189 </orient>
<X>3.5236 </X>
<Y>8.8218 </Y>
</outline>
<outline>
<col1>0.4124 </col1>
<col2>0.3442 </col2>
<col3>0.1115 </col3>
<orient>104.5684 </orient>
<X>11.0303 </X>
<Y>15.8832 </Y>
</outline>
<outline>
<col1>0.0795 </col1>
<col2>0.0620 </col2>
<col3>0.0039 </col3>
<orient>74.5342 </orient>
<X>16.4813 </X>
<Y>3.9578 </Y>
</outline>
<outline>
<col1>0.3602 </col1>
<col2>0.2873 </col2>
<col3>0.0813 </col3>
<orient>123.3755 </orient>
<X>5.0508 </X>
<Y>6.9860 </Y>
</outline>
<outline>
<col1>0.4959 </col1>
<col2>0.3407 </col2>
<col3>0.1327 </col3>
<orient>171.3528 </orient>
<X>10.3836 </X>
<Y>3.3206 </Y>
</outline>
<outline>
<col1>0.3316 </col1>
<col2>0.2661 </col2>
<col3>0.0693 </col3>
<orient>10.3173 </orient>
<X>8.7944 </X>
<Y>16.6657 </Y>
</outline>
<outline>
<col1>0.2621 </col1>
<col2>0.1788 </col2>
<col3>0.0368 </col3>
<orient>63.7766 </orient>
<X>0.7999 </X>
<Y>3.2456 </Y>
</outline>
<outline>
<col1>0.1644 </col1>
<col2>0.1401 </col2>
<col3>0.0181 </col3>
<orient>167.1819 </orient>
<X>7.0175 </X>
<Y>10.1911 </Y>
</outline>
</size1>
<notes>
<li>Synthetic rock: ellipsoids 1 : 1.2 : 1.5, n(L) = N_V/C exp(-L/C) with N_V = 15.2789, C = 0.25, L &gt;= 0.0125, random orientation</li>
<li>Truth: C = 0.250, ln n0 = 4.11, volume 40.0 %.</li>
<li>Calculated by this program with the settings above and seed 1 (C = -1/slope and ln n0 of the regression over the intervals it selects):</li>
<li>Standard correction: C = 0.271, ln n0 = 4.15, CSD volume 46.8 ± 7.4 %, with 1 warning(s)</li>
<li>Full kernel correction: C = 0.269, ln n0 = 4.17, CSD volume 42.2 ± 7.2 %</li>
<li>A method&apos;s difference from the truth is its bias on this rock and the chance of one section: the standard correction is known to overestimate the small crystals, and with them the volume.</li>
</notes>
</CSD_data>
